-- What the stations' login holds on a Korvell database that the administrator made and owns: the
-- rows of its tables and views, nothing of their structure. init-db runs it as the administrator;
-- by hand: psql -d korvell -v station=<the stations' login> <database/postgresql/stations.sql
grant usage on schema public to :"station";
grant select, insert, update, delete on all tables in schema public to :"station";
grant usage, select on all sequences in schema public to :"station";
