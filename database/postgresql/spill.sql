-- A report text may sort or recurse without end, and the server spills what it holds to temporary
-- files until its disk is full. temp_file_limit bounds the temporary files of one session at once;
-- only a superuser may set it for a login. init-db runs it as a superuser administrator; by hand:
-- psql -v station=<the stations' login> <database/postgresql/spill.sql
alter role :"station" set temp_file_limit = '2GB';
