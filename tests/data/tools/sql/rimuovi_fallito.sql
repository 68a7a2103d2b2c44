*rimuovi_dopo
UPDATE prova_cmd SET a = 'rimosso' WHERE id = 1
UPDATE tabella_assente SET a = 1
