BEGIN TRANSACTION
UPDATE prova_cmd SET a = 'dentro' WHERE id = 1
commit
