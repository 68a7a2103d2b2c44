* prima riga
UPDATE prova_cmd SET a = 'lf' WHERE id = 1
UPDATE prova_cmd SET a = 'lf' WHERE id = 2
