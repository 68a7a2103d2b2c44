UPDATE prova_cmd SET a = 'voved' WHERE id = 1
*file_esterno: da qui il file esterno
INSERT INTO esterna VALUES (5)
UPDATE prova_cmd SET a = 'esterno' WHERE id = 2
