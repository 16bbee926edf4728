-- Every login may end or cancel the other sessions of its own role, so one station could end the
-- sessions of all the stations that share its login. In Korvell's database nobody but a superuser
-- may. Needs a superuser: psql -d korvell <database/postgresql/signals.sql
revoke execute on function pg_catalog.pg_terminate_backend(integer, bigint) from public;
revoke execute on function pg_catalog.pg_cancel_backend(integer) from public;
