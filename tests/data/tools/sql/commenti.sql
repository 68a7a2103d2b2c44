* Correzione inviata dall'assistenza

   
* FILE_ESTERNO con uno spazio: solo un commento
**
