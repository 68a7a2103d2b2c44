UPDATE prova_cmd SET a = 'uno' WHERE id = 1
UPDATE tabella_assente SET a = 1
  UPDATE prova_cmd SET a = 'tre' WHERE id = 3  
