-- ERP database stand-in: extension, schemas, the application role and the session settings.
--
-- Files of this folder are applied in the order of their numbers, each in one transaction, by
-- scripts/db.sh (demo database) and by the test support (template database). They hold plain
-- SQL only (no psql commands), start with the search path below and create every object
-- unquoted. Later files add their own tables, routines and seed rows under new numbers.
set search_path = public, oracle, pg_catalog;

create extension if not exists orafce;

create schema if not exists korva;
create schema if not exists korva_fin;
create schema if not exists korva_fis;
create schema if not exists korva_ger;
create schema if not exists korva_ven;
create schema if not exists korva_rh;

-- The application role that a connection opening by itself enables after it connects. Roles are
-- shared by every database of the cluster, so it is created only once.
do $$
begin
  if not exists (select 1 from pg_roles where rolname = 'korva_user') then
    create role korva_user nologin;
  end if;
end
$$;

-- Everything that this and later files create is reachable through the role.
do $$
declare
  s text;
begin
  foreach s in array array['public', 'korva', 'korva_fin', 'korva_fis', 'korva_ger', 'korva_ven', 'korva_rh'] loop
    execute format('grant usage on schema %I to korva_user', s);
    execute format('alter default privileges in schema %I grant select, insert, update, delete on tables to korva_user', s);
    execute format('alter default privileges in schema %I grant usage, select, update on sequences to korva_user', s);
    execute format('alter default privileges in schema %I grant execute on functions to korva_user', s);
  end loop;
end
$$;

-- Session settings for tools such as psql; the database layer sets the same ones on every
-- connection it opens (a database copied from a template does not inherit them).
do $$
begin
  execute format('alter database %I set search_path = public, oracle, pg_catalog', current_database());
  execute format('alter database %I set orafce.varchar2_null_safe_concat = on', current_database());
  execute format('alter database %I set lc_numeric = %L', current_database(), 'pt_BR.UTF-8');
  execute format('alter database %I set datestyle = %L', current_database(), 'ISO, DMY');
end
$$;
