UPDATE prova_cmd SET a = 'prima' WHERE id = 1
COPY {DIR}/origine.txt
UPDATE prova_cmd SET a = 'dopo' WHERE id = 2
