-- The ERP's server turns a number into text where a text function or LIKE meets it
-- (UPPER(CODIGO), CODIGO LIKE '12%'); the search dialogs rely on it when the user searches a
-- number column. The stand-in gives numbers the same conversions.
set search_path = public, oracle, pg_catalog;

create function public.upper(numeric) returns text
  language sql immutable strict as $$ select $1::text $$;
create function public.lower(numeric) returns text
  language sql immutable strict as $$ select $1::text $$;
create function public.numeric_like(numeric, text) returns boolean
  language sql immutable strict as $$ select $1::text like $2 $$;
create operator public.~~ (leftarg = numeric, rightarg = text, function = public.numeric_like);
