-- Error translation: the ERP's messages that the error form shows for the errors
-- the stand-in raises, and what the accounting-inconsistency list relies on.
--
-- korva.pkg_erro__mensagem_erro gives the message of the first row, by codigo_erro, whose chave
-- occurs in the error's text (any case), else the text itself. 90_seed.sql holds rows 1 to 4
-- (constraint and permission errors); these rows come after them.
--
-- The accounting inconsistencies need no rows: korva_fis.inconsistencia_contabilizacao is
-- empty before and after each accounting-posting error (grava_inconsistencia fills it from what
-- the posting left in korva_fis.inconsistencia_pendente, the error form lists it and empties
-- it). The routines of 20_routines.sql are used as they are.
set search_path = public, oracle, pg_catalog;

insert into korva.erro_mensagem (codigo_erro, chave, mensagem) values
  -- An online accounting posting failed and recorded no inconsistency to list.
  (100, 'CTB_ONLINE',
   'Não foi possível contabilizar o lançamento on-line. Verifique a integração contábil do documento e tente novamente.'),
  (101, 'violates check constraint', 'Valor inválido para um dos campos do registro.'),
  (102, 'value too long for type', 'O texto informado é maior do que o campo permite.'),
  (103, 'invalid input syntax', 'Valor informado em formato inválido.'),
  (104, 'division by zero', 'Divisão por zero em um cálculo.'),
  (105, 'deadlock detected', 'O registro está sendo alterado por outro usuário. Tente novamente.'),
  (106, 'could not obtain lock', 'O registro está bloqueado por outro usuário. Tente novamente em instantes.'),
  (107, 'current transaction is aborted',
   'A operação anterior falhou e a transação foi interrompida. Cancele a operação e tente novamente.');
