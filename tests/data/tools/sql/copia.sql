* copia con spazi nella destinazione
copy {DIR}/origine.txt {DIR}/cartella con spazi/copia finale.txt
UPDATE prova_cmd SET a = 'copiato' WHERE id = 1
