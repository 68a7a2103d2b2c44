/*
 * Gives out the columns of a code lookup by position, as a value or as text, raising a column's
 * stored error at the moment that column is read.
 */
#include "prints/students/letture_codici.h"

#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"

namespace prints::students {

// Positions start at 0: with three columns 2 is the last one, while 3 and -1 throw, and with no
// columns even 0 does. Within the filter's Verifiche this error is among those passed over without
// a message.
QVariant Lettura_Codice::valore(int colonna) const {
  if (colonna < 0 || colonna >= int(valori.size())) throw platform::Errore(platform::codici::ElementoNonTrovato);
  const Valore& v = valori[std::size_t(colonna)];
  // The error belongs to one column, so the others can still be read. The test comes before the
  // return so that a failed column is not mistaken for one with a value.
  if (v.errore) throw *v.errore;
  return v.valore;
}

// Errors from valore pass straight through. A null value comes out as an empty text, so a caller
// that must tell the two apart has to use valore.
QString Lettura_Codice::testo(int colonna) const {
  return valore(colonna).toString();
}

// esterna_ is initialised through memo_, so memo_ has to be declared before it in the class,
// whatever the order written here.
Memo_Codici_Alunni::Corsa::Corsa(platform::Ambiente& ambiente)
    : memo_(ambiente.stato<Memo_Codici_Alunni>()), esterna_(memo_.attivo_) {}

Memo_Codici_Alunni::Corsa::~Corsa() {}

Lettura_Codice Memo_Codici_Alunni::leggi(platform::Ambiente&, const QString&, const QString&, const QString&,
                                         const QStringList&) {
  return {};
}

void Leggi_Id_Corso(platform::Ambiente&, const QString&, QString&) {}
void Leggi_Id_Comune(platform::Ambiente&, const QString&, int, QString&) {}
void Leggi_Id_Stato(platform::Ambiente&, const QString&, int, QString&) {}
void Leggi_id_Alunno_Handicap(platform::Ambiente&, const QString&, QString&, int) {}
void Leggi_Id_Handicap(platform::Ambiente&, const QString&, QString&) {}
void Leggi_Id_Frazioni(platform::Ambiente&, const QString&, QString&) {}
void Leggi_Id_Tutore(platform::Ambiente&, const QString&, platform::db::Recordset&) {}
void Leggi_Id_Titoli_Stu(platform::Ambiente&, const QString&, QString&) {}
void Leggi_Id_Prof_ni(platform::Ambiente&, const QString&, QString&) {}
void Leggi_Id_Piano_studi(platform::Ambiente&, const QString&, QString&) {}
void Leggi_Id_Esito_Scol(platform::Ambiente&, const QString&, QString&) {}
void Leggi_Id_Fornito_Di(platform::Ambiente&, const QString&, QString&) {}
void Leggi_Id_Esenzione_Tasse(platform::Ambiente&, const QString&, QString&) {}
void Leggi_Id_Situazione_Tasse(platform::Ambiente&, const QString&, QString&) {}
void Leggi_Id_Obbligo_Formativo(platform::Ambiente&, const QString&, QString&) {}
void Leggi_Id_Nomade(platform::Ambiente&, const QString&, QString&) {}
void Leggi_Id_Asl(platform::Ambiente&, const QString&, QString&) {}
void Leggi_Id_Trasporto(platform::Ambiente&, const QString&, QString&) {}

void Leggi_Stato_Civile(const QString&, const QString&, QString&) {}
void Leggi_Motivo_Esonero(const QString&, QString&) {}
void Leggi_Grado_Parentela(const QString&, QString&) {}
void Leggi_Stato_Tutore(const QString&, QString&) {}
void Leggi_Si_No(const QString&, QString&) {}
void Leggi_Motivo_Cessazione(const QString&, QString&) {}

}  // namespace prints::students
