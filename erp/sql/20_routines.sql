-- Stored routines of the ERP that the plug-ins call.
--
-- Packages: a routine ROUTINE of the package SCHEMA.PACKAGE is the function
-- SCHEMA.PACKAGE__ROUTINE (two underscores), created unquoted, so stored in lower case; the
-- database layer turns a statement's "SCHEMA.PACKAGE.ROUTINE(...)" (or, without arguments, the
-- bare "SCHEMA.PACKAGE.ROUTINE") into a call of that function. Procedures are functions that
-- return void. Arguments are numeric or text, so bound parameters of any type resolve.
--
-- Session state that the ERP keeps in package variables (current company, current screen,
-- application user) is kept in custom settings of the session (korva.empresa, korva.programa,
-- korva.usuario).
set search_path = public, oracle, pg_catalog;

-- KORVA.SET_NLS_PARAMETERS: the session's language settings (Brazilian numeric characters,
-- day-month-year dates).
create function korva.set_nls_parameters() returns void
language plpgsql as $$
begin
  perform set_config('lc_numeric', 'pt_BR.UTF-8', false);
  perform set_config('orafce.nls_date_format', 'DD/MM/YYYY', false);
end
$$;

-- KORVA.PKG_KORVA.SET_EMPRESA / GET_EMPRESA: the session's current company.
create function korva.pkg_korva__set_empresa(p_codigo_empresa numeric) returns void
language plpgsql as $$
begin
  if p_codigo_empresa is null
     or not exists (select 1 from korva_fis.empresa e where e.codigo_empresa = p_codigo_empresa) then
    raise exception 'Empresa % não cadastrada', coalesce(p_codigo_empresa::text, 'nula')
      using errcode = 'P0001';
  end if;
  perform set_config('korva.empresa', p_codigo_empresa::text, false);
end
$$;

create function korva.pkg_korva__get_empresa() returns numeric
language sql stable as $$
  select nullif(current_setting('korva.empresa', true), '')::numeric
$$;

-- KORVA.PKG_KORVA.SET_USUARIO / GET_USUARIO: the application user of the session; the database
-- account's name (upper case) until the host sets one.
create function korva.pkg_korva__set_usuario(p_usuario text) returns void
language sql as $$
  select set_config('korva.usuario', upper(coalesce(p_usuario, '')), false)::text
$$;

create function korva.pkg_korva__get_usuario() returns varchar2
language sql stable as $$
  select coalesce(nullif(current_setting('korva.usuario', true), ''), upper(session_user::text))::varchar2
$$;

-- KORVA.PKG_KORVA.SET_PROGRAMA / GET_PROGRAMA: the screen the host is running.
create function korva.pkg_korva__set_programa(p_programa text) returns void
language sql as $$
  select set_config('korva.programa', upper(coalesce(p_programa, '')), false)::text
$$;

create function korva.pkg_korva__get_programa() returns varchar2
language sql stable as $$
  select nullif(current_setting('korva.programa', true), '')::varchar2
$$;

-- KORVA.PKG_KORVA.GET_NO_INSERT / GET_NO_UPDATE / GET_NO_DELETE: 1 when the session's user may
-- not insert, change or delete on the current screen; null when no right row says so.
create function korva.pkg_korva__get_no_insert() returns numeric
language sql stable as $$
  select p.no_insert from korva.usuario_permissao p
   where p.usuario = korva.pkg_korva__get_usuario() and p.programa = korva.pkg_korva__get_programa()
$$;

create function korva.pkg_korva__get_no_update() returns numeric
language sql stable as $$
  select p.no_update from korva.usuario_permissao p
   where p.usuario = korva.pkg_korva__get_usuario() and p.programa = korva.pkg_korva__get_programa()
$$;

create function korva.pkg_korva__get_no_delete() returns numeric
language sql stable as $$
  select p.no_delete from korva.usuario_permissao p
   where p.usuario = korva.pkg_korva__get_usuario() and p.programa = korva.pkg_korva__get_programa()
$$;

-- KORVA.PERMISSAO_EMPRESA: 1 when the session's user may work on the company (it exists, and
-- the user has no company rows or a row for it), else 0.
create function korva.permissao_empresa(p_codigo_empresa numeric) returns numeric
language sql stable as $$
  select case
           when not exists (select 1 from korva_fis.empresa e where e.codigo_empresa = p_codigo_empresa) then 0
           when not exists (select 1 from korva.usuario_empresa u where u.usuario = korva.pkg_korva__get_usuario()) then 1
           when exists (select 1 from korva.usuario_empresa u
                         where u.usuario = korva.pkg_korva__get_usuario()
                           and u.codigo_empresa = p_codigo_empresa) then 1
           else 0
         end::numeric
$$;

-- KORVA.PKG_ERRO.MENSAGEM_ERRO: the ERP's message for an error text; the text itself when no
-- message row matches.
create function korva.pkg_erro__mensagem_erro(p_erro text) returns varchar2
language sql stable as $$
  select coalesce(
           (select m.mensagem from korva.erro_mensagem m
             where strpos(upper(coalesce(p_erro, '')), upper(m.chave)) > 0
             order by m.codigo_erro limit 1),
           p_erro)::varchar2
$$;

-- KORVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS: the number of child accounts of a ledger account.
create function korva_fis.pkg_conta_contabil__possui_filhos(p_codigo_conta_contabil numeric) returns numeric
language sql stable as $$
  select count(*)::numeric from korva_fis.conta_contabil c
   where c.codigo_conta_contabil_pai = p_codigo_conta_contabil
$$;

-- KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA / ZERA_INCONSISTENCIA.
create function korva_fis.pkg_inconsistencia_contabil__grava_inconsistencia() returns void
language plpgsql as $$
begin
  insert into korva_fis.inconsistencia_contabilizacao
    (codigo_empresa, data, chave, especie, documento, descricao_erro)
  select codigo_empresa, data, chave, especie, documento, descricao_erro
    from korva_fis.inconsistencia_pendente;
  delete from korva_fis.inconsistencia_pendente;
end
$$;

create function korva_fis.pkg_inconsistencia_contabil__zera_inconsistencia() returns void
language plpgsql as $$
begin
  delete from korva_fis.inconsistencia_pendente;
end
$$;

-- TRUNC of an Oracle DATE keeps the type (orafce's own returns a plain timestamp), so that a
-- truncated date minus a date is still a number of days.
create function public.trunc(p_value oracle.date) returns oracle.date
language sql immutable strict as $$
  select oracle.trunc(p_value::timestamp)::oracle.date
$$;

create function public.trunc(p_value oracle.date, p_format text) returns oracle.date
language sql immutable strict as $$
  select oracle.trunc(p_value::timestamp, p_format)::oracle.date
$$;

-- NVL of a text column and a text literal: orafce's polymorphic NVL cannot choose between its
-- overloads for (varchar2, unknown); this one is the exact match.
create function public.nvl(p_value varchar2, p_default varchar2) returns varchar2
language sql immutable as $$
  select coalesce(p_value, p_default)
$$;

-- NVL of two numbers or two dates of other types (numeric and a decimal literal, a DATE column
-- and a date parameter): orafce's overloads, with the text one above, leave these ambiguous.
-- A date NVL stays an Oracle DATE, so that subtracting a date from it still gives days.
create function public.nvl(p_value numeric, p_default numeric) returns numeric
language sql immutable as $$
  select coalesce(p_value, p_default)
$$;
create function public.nvl(p_value oracle.date, p_default oracle.date) returns oracle.date
language sql immutable as $$
  select coalesce(p_value, p_default)
$$;
create function public.nvl(p_value timestamp, p_default timestamp) returns oracle.date
language sql immutable as $$
  select coalesce(p_value, p_default)::oracle.date
$$;
-- NVL of a parameter the server gets without a type (a cleared one, or one set as text) and an
-- integer ("NVL(:ID_ENTIDADE, 0)"): among orafce's number overloads none is preferred; this one
-- takes the category's preferred type and gives a NUMBER.
create function public.nvl(p_value double precision, p_default integer) returns numeric
language sql immutable as $$
  select coalesce(p_value::numeric, p_default)
$$;

-- DECODE of a number (a NUMBER column or parameter) against one integer literal: orafce's
-- polymorphic versions need one type for both. Null matches null, as in the ERP's database.
create function public.decode(p_expr numeric, p_search integer, p_result numeric) returns numeric
language sql immutable as $$
  select case when p_expr is not distinct from p_search then p_result end
$$;
create function public.decode(p_expr numeric, p_search integer, p_result numeric, p_default numeric) returns numeric
language sql immutable as $$
  select case when p_expr is not distinct from p_search then p_result else p_default end
$$;
create function public.decode(p_expr numeric, p_search integer, p_result text) returns varchar2
language sql immutable as $$
  select (case when p_expr is not distinct from p_search then p_result end)::varchar2
$$;
create function public.decode(p_expr numeric, p_search integer, p_result text, p_default text) returns varchar2
language sql immutable as $$
  select (case when p_expr is not distinct from p_search then p_result else p_default end)::varchar2
$$;

-- DECODE of a text column against one text value ("DECODE(MES, 'A', 'atual', 'outro')"):
-- orafce's overloads for text, character, numbers and dates all fit the literals, so none is
-- chosen; these are the exact matches.
create function public.decode(p_expr text, p_s1 text, p_r1 text) returns varchar2
language sql immutable as $$
  select (case when p_expr is not distinct from p_s1 then p_r1 end)::varchar2
$$;
create function public.decode(p_expr text, p_s1 text, p_r1 text, p_default text) returns varchar2
language sql immutable as $$
  select (case when p_expr is not distinct from p_s1 then p_r1 else p_default end)::varchar2
$$;

-- DECODE of a text against four text search values (the type names of a list, say): orafce's
-- overloads stop at three.
create function public.decode(p_expr text, p_s1 text, p_r1 text, p_s2 text, p_r2 text, p_s3 text, p_r3 text,
                              p_s4 text, p_r4 text, p_default text) returns varchar2
language sql immutable as $$
  select (case
            when p_expr is not distinct from p_s1 then p_r1
            when p_expr is not distinct from p_s2 then p_r2
            when p_expr is not distinct from p_s3 then p_r3
            when p_expr is not distinct from p_s4 then p_r4
            else p_default
          end)::varchar2
$$;
create function public.decode(p_expr text, p_s1 text, p_r1 text, p_s2 text, p_r2 text, p_s3 text, p_r3 text,
                              p_s4 text, p_r4 text) returns varchar2
language sql immutable as $$
  select public.decode(p_expr, p_s1, p_r1, p_s2, p_r2, p_s3, p_r3, p_s4, p_r4, null::text)
$$;
