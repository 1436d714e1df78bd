-- Receivables: calculation routines and financial products, the formula variables, the
-- receivable titles with their settlements, collection instructions and remittances, the
-- bordereaux with their views and sequence, and the routines the bordereau screens call.
-- Money is plain numeric, as the ERP's NUMBER columns.
set search_path = public, oracle, pg_catalog;

-- Interest calculation routines: a spreadsheet formula over named variables; formula_valida
-- 'S' when the routine's editor found the formula valid.
create table korva_fin.rotina_calculo (
  id_rotina_calculo numeric(6) primary key,
  nome_rotina varchar2(60) not null,
  formula varchar2(4000),
  formula_valida varchar2(1)
);

-- Financial products of the banks: operacao 'DD' discount of duplicates; the fees, the index
-- share (percentual_cdi), the spread and the float days drive the interest of a bordereau.
create table korva_fin.produto_financeiro (
  id_produto_financeiro numeric(6) primary key,
  descricao varchar2(60) not null,
  operacao varchar2(2) not null,
  codigo_banco numeric(3) references korva_fin.banco,
  sequencial_conta_corrente numeric(10) references korva_fin.conta_corrente,
  inicio_vigencia oracle.date,
  ativo numeric(1),
  id_rotina_calculo numeric(6) references korva_fin.rotina_calculo,
  float_dias numeric(4),
  percentual_cdi numeric(9,4),
  spread numeric(9,4),
  tarifa numeric(15,2),
  tac numeric(15,2),
  taxa numeric,
  outras_tarifas numeric(15,2)
);

-- The variables a calculation formula may use, per operation, in their order on the worksheet.
create table korva_fin.variavel_calculo_custo (
  id_variavel_calculo_custo numeric(6) primary key,
  operacao varchar2(2) not null,
  nome varchar2(30) not null,
  descricao varchar2(100),
  ordem numeric(4) not null
);
create view korva_fin.v_variaveis_calculo_custo as
  select v.id_variavel_calculo_custo, v.operacao, v.nome, v.descricao, v.ordem
    from korva_fin.variavel_calculo_custo v;

-- Remittances of collection instructions to a bank.
create table korva_fin.remessa (
  sequencial_remessa numeric(10) primary key,
  numero_remessa numeric(10) not null,
  codigo_banco numeric(3) not null references korva_fin.banco,
  codigo_empresa numeric(6) not null,
  data oracle.date not null
);

-- Bordereaux, in the column order of the screens' insert. CODIGO_EMPRESA_COLIGADA names an
-- associated company as the negotiating party; CONTA_CORRENTE_MOVIMENTO the account of the credit
-- release.
create table korva_fin.bordero (
  sequencial_bordero numeric(10) primary key,
  codigo_banco numeric(3) references korva_fin.banco,
  codigo_empresa_coligada numeric(6),
  codigo_factoring numeric(6) references korva_fin.factoring,
  codigo_carteira numeric(4),
  codigo_empresa numeric(6) not null references korva_fis.empresa,
  taxa numeric,
  data oracle.date,
  custo_registro numeric,
  codigo_representante numeric(8),
  sequencial_agencia numeric(10),
  valor_bruto numeric,
  valor_juros numeric,
  valor_tarifa numeric,
  recompra numeric,
  outras_taxas numeric,
  justificativa varchar2(500),
  valor_liquido numeric,
  id_produto_financeiro numeric(6),
  tarifa_titulo numeric,
  tac numeric,
  sequencial_conta_corrente numeric(10),
  outras_taxas_produto numeric,
  numero_bordero_banco varchar2(20),
  codigo_banco_movimento numeric(3),
  conta_corrente_movimento numeric(10),
  codigo_historico numeric(6),
  codigo_conta_contabil numeric(10),
  codigo_objeto_custo numeric(10),
  data_liberacao_movimento oracle.date,
  sequencial_movimento_bancario numeric(12),
  usuario_liberacao varchar2(30),
  data_liberacao_usuario oracle.date
);
create sequence korva_fin.sq_bordero start with 200;

-- Receivable titles. codigo_empresa is the company that issued the title, codigo_empresa_local
-- the one that collects it; situacao_aprovacao 'A' approved (null counts as approved), 'P'
-- pending; data_baixa is set once the title is settled in full; retornado_carteira_cobranca 1
-- when the title came back from the bank to the collection portfolio. codigo_empenho is the
-- commitment (a ledger account number under a unified chart of accounts).
create table korva_fin.titulo_receber (
  sequencial_titulo_receber numeric(12) primary key,
  codigo_empresa numeric(6) not null references korva_fis.empresa,
  codigo_empresa_local numeric(6) not null,
  numero_titulo varchar2(20) not null,
  codigo_especie varchar2(5),
  codigo_cliente numeric(10) references korva_fin.cliente,
  codigo_empenho numeric(12),
  valor numeric(15,2) not null,
  juros numeric(15,2),
  desconto numeric(15,2),
  data_emissao oracle.date,
  data_vencimento oracle.date not null,
  data_baixa oracle.date,
  situacao_aprovacao varchar2(1),
  sequencial_bordero numeric(10),
  usuario_retorno_carteira varchar2(30),
  data_retorno_carteira oracle.date,
  retornado_carteira_cobranca numeric(1)
);
create index titulo_receber_bordero on korva_fin.titulo_receber (sequencial_bordero);
create index titulo_receber_numero on korva_fin.titulo_receber (numero_titulo);
-- A bordereau that still has titles cannot be deleted.
alter table korva_fin.titulo_receber
  add constraint fk_titulo_receber_bordero foreign key (sequencial_bordero) references korva_fin.bordero;

-- Settlements of a title (partial or in full).
create table korva_fin.baixa_titulo_receber (
  sequencial_baixa numeric(12) primary key,
  sequencial_titulo_receber numeric(12) not null references korva_fin.titulo_receber,
  data_baixa oracle.date not null,
  valor numeric(15,2) not null
);
create index baixa_titulo_receber_titulo on korva_fin.baixa_titulo_receber (sequencial_titulo_receber);

-- Collection instructions given for titles; sequencial_remessa is set once the instruction went
-- out in a remittance, sequencial_bordero when it was given for a bordereau.
create table korva_fin.instrucao_titulo (
  sequencial_instrucao_titulo numeric(12) primary key,
  sequencial_titulo_receber numeric(12) not null references korva_fin.titulo_receber,
  codigo_instrucao_cobranca numeric(6) not null references korva_fin.instrucao_cobranca,
  sequencial_remessa numeric(10) references korva_fin.remessa,
  sequencial_bordero numeric(10),
  data oracle.date
);
create index instrucao_titulo_titulo on korva_fin.instrucao_titulo (sequencial_titulo_receber);
create index instrucao_titulo_remessa on korva_fin.instrucao_titulo (sequencial_remessa);

-- KORVA_FIN.DESCRICAO_TITULO_RECEBER: the customer's name of a title (the title's number when it
-- has no customer); null for an unknown title.
create function korva_fin.descricao_titulo_receber(p_sequencial_titulo_receber numeric) returns varchar2
language sql stable as $$
  select coalesce(c.nome, 'Título ' || t.numero_titulo)::varchar2
    from korva_fin.titulo_receber t
    left join korva_fin.cliente c on c.codigo_cliente = t.codigo_cliente
   where t.sequencial_titulo_receber = p_sequencial_titulo_receber
$$;

-- The titles as the receivables screens read them: the title's columns, the customer's name as
-- DESCRICAO_TITULO and the net value (value less discount plus interest).
create view korva_fin.v_titulo_receber as
  select t.sequencial_titulo_receber, t.sequencial_bordero, t.numero_titulo, t.codigo_especie,
         korva_fin.descricao_titulo_receber(t.sequencial_titulo_receber) descricao_titulo,
         t.codigo_cliente, t.codigo_empenho, t.valor, t.juros,
         (t.valor - coalesce(t.desconto, 0) + coalesce(t.juros, 0))::numeric(15,2) valor_liquido,
         t.codigo_empresa, t.codigo_empresa_local, t.data_emissao, t.data_vencimento, t.data_baixa,
         t.situacao_aprovacao, t.usuario_retorno_carteira, t.data_retorno_carteira,
         t.retornado_carteira_cobranca
    from korva_fin.titulo_receber t;

-- The bordereaux with what the screens show beside the stored row: the account's number and
-- name ("Agência: " agency code, blank, account name) for the bordereau and for the credit
-- release, the kind of negotiating party (TIPO_ENTIDADE) and its name (NEGOCIADO).
create view korva_fin.v_bordero as
  select b.*,
         cc.numero_conta, ('Agência: ' || ag.codigo_agencia || ' ' || cc.nome)::varchar2 nome_conta,
         cm.numero_conta numero_conta_movimento,
         ('Agência: ' || am.codigo_agencia || ' ' || cm.nome)::varchar2 nome_conta_movimento,
         (case when b.codigo_empresa_coligada is not null then 'Coligada'
               when b.codigo_banco is not null then 'Banco'
               when b.codigo_factoring is not null then 'Factoring' end)::varchar2 tipo_entidade,
         (case when b.codigo_empresa_coligada is not null then ec.razao_social
               when b.codigo_banco is not null then bc.nome
               when b.codigo_factoring is not null then f.razao_social end)::varchar2 negociado
    from korva_fin.bordero b
    left join korva_fin.conta_corrente cc on cc.sequencial_conta_corrente = b.sequencial_conta_corrente
    left join korva_fin.agencia ag on ag.sequencial_agencia = cc.sequencial_agencia
    left join korva_fin.conta_corrente cm on cm.sequencial_conta_corrente = b.conta_corrente_movimento
    left join korva_fin.agencia am on am.sequencial_agencia = cm.sequencial_agencia
    left join korva_fin.banco bc on bc.codigo_banco = b.codigo_banco
    left join korva_fin.factoring f on f.codigo_factoring = b.codigo_factoring
    left join korva_fis.empresa ec on ec.codigo_empresa = b.codigo_empresa_coligada;

-- KORVA_FIN.PKG_BORDERO.DIAS_ANTECIPACAO(company, due date, base date, float days): the working
-- days d with base date < d <= due date (Monday to Friday, no holiday of the company or of every
-- company), plus the float days (null as 0). A due date not after the base date gives the float
-- days alone. Dates count by their day.
create function korva_fin.pkg_bordero__dias_antecipacao(p_codigo_empresa numeric, p_data_vencimento timestamp,
                                                        p_data_base timestamp, p_float numeric) returns numeric
language sql stable as $$
  select (select count(*)
            from generate_series(p_data_base::pg_catalog.date + 1, p_data_vencimento::pg_catalog.date, interval '1 day') d
           where extract(isodow from d) < 6
             and not exists (select 1 from korva_fin.feriado f
                              where f.data = d::pg_catalog.date::timestamp
                                and (f.codigo_empresa is null or f.codigo_empresa = p_codigo_empresa)))::numeric
         + coalesce(p_float, 0)
$$;

-- KORVA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(title, date): the title's value less what was
-- settled up to that day (never below 0); null for an unknown title.
create function korva_fin.pkg_titulo_receber__valor_aberto(p_sequencial_titulo_receber numeric, p_data timestamp)
  returns numeric
language sql stable as $$
  select greatest(t.valor - coalesce((select sum(b.valor) from korva_fin.baixa_titulo_receber b
                                       where b.sequencial_titulo_receber = t.sequencial_titulo_receber
                                         and b.data_baixa < p_data::pg_catalog.date + 1), 0), 0)
    from korva_fin.titulo_receber t
   where t.sequencial_titulo_receber = p_sequencial_titulo_receber
$$;

-- KORVA_FIN.VALOR_INDICE(index, date): the index's value of that day; null when none was given.
create function korva_fin.valor_indice(p_codigo_indice numeric, p_data timestamp) returns numeric
language sql stable as $$
  select m.valor from korva_fin.movimento_indice m
   where m.codigo_indice = p_codigo_indice and m.data = p_data::pg_catalog.date::timestamp
$$;

-- KORVA_FIN.PKG_BORDERO.GERA_MOVIMENTO_BANCARIO: the credit release of a bordereau as a bank
-- movement of the net value on the release account at the release date (history, ledger account
-- and cost object as given, 0 as none; document "Borderô <key>", situation 'N'). The new
-- movement's key comes back in P_SEQ_MOVIMENTO_BANCARIO. An unknown bordereau or account, or a
-- missing date, raises.
create function korva_fin.pkg_bordero__gera_movimento_bancario(
    p_sequencial_bordero numeric, p_codigo_empresa numeric, p_conta_corrente_movimento numeric,
    p_codigo_historico numeric, p_codigo_conta_contabil numeric, p_codigo_objeto_custo numeric,
    out p_seq_movimento_bancario numeric, p_data_liberacao_movimento timestamp, p_valor_liquido numeric)
language plpgsql as $$
begin
  if not exists (select 1 from korva_fin.bordero b where b.sequencial_bordero = p_sequencial_bordero) then
    raise exception 'Borderô % não cadastrado', coalesce(p_sequencial_bordero::text, 'nulo') using errcode = 'P0001';
  end if;
  if not exists (select 1 from korva_fin.conta_corrente c
                  where c.sequencial_conta_corrente = p_conta_corrente_movimento) then
    raise exception 'Conta corrente % não cadastrada', coalesce(p_conta_corrente_movimento::text, 'nula')
      using errcode = 'P0001';
  end if;
  if p_data_liberacao_movimento is null then
    raise exception 'Data da liberação não informada' using errcode = 'P0001';
  end if;
  p_seq_movimento_bancario := nextval('korva_fin.sq_movimento_bancario');
  insert into korva_fin.movimento_bancario
    (sequencial_movimento_bancario, codigo_empresa, sequencial_conta_corrente, codigo_historico,
     codigo_conta_contabil, codigo_objeto_custo, data, valor, documento, situacao)
  values (p_seq_movimento_bancario, p_codigo_empresa, p_conta_corrente_movimento, nullif(p_codigo_historico, 0),
          nullif(p_codigo_conta_contabil, 0), nullif(p_codigo_objeto_custo, 0),
          p_data_liberacao_movimento::pg_catalog.date, coalesce(p_valor_liquido, 0), 'Borderô ' || p_sequencial_bordero, 'N');
end
$$;

-- The error form's message for deleting a bordereau that still has titles (the server's text:
-- update or delete on table "bordero" violates foreign key constraint
-- "fk_titulo_receber_bordero" on table "titulo_receber"): before the general foreign-key message
-- of 90_seed.sql, as the first matching codigo_erro wins. A title naming an unknown bordereau
-- keeps the general message.
insert into korva.erro_mensagem (codigo_erro, chave, mensagem) values
  (0, 'table "bordero" violates foreign key constraint "fk_titulo_receber_bordero"',
   'O borderô possui títulos a receber. Retire os títulos do borderô antes de excluí-lo.');
