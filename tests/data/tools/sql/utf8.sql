* scritto da un editor UTF-8
UPDATE prova_cmd SET a = 'CANTÙ' WHERE id = 2
