UPDATE prova_cmd SET a = 'rimosso' WHERE id = 1
*RIMUOVI
