#pragma once

// The id counters of the host and the ids an import gives to what it creates.
//
// A counter row (`fs_seq_id` the counted table, `fs_seq_next` the number of the last id given out,
// in plain digits) is read and raised, never lowered and never created: a counter that VOVED itself
// raised meanwhile keeps its value. The tables are tb_usr_seq (common area) and tb_alu_seq
// (student area).

#include <QString>
#include <QStringList>

#include <optional>

namespace platform::db {
class Connessione;
}

namespace exchange {

// The counter `nome` of `tabella`: nothing when its row is missing; an empty or non-numeric value
// counts 0.
std::optional<long long> Leggi_Contatore(platform::db::Connessione& connessione, const QString& tabella,
                                         const QString& nome);
// Sets the counter to `valore` when it holds less. False, with nothing written, when its row is
// missing.
bool Alza_Contatore(platform::db::Connessione& connessione, const QString& tabella, const QString& nome,
                    long long valore);

// A new id of a place (municipality or hamlet): four digits.
struct Id_Luogo {
  QString id;                      // empty when no id can be made (above 9999)
  long long numero = 0;            // its number, the counter's value once the place is written
  bool contatoreMancante = false;  // no counter row: the number counted it as 0
  bool esauriti() const { return id.isEmpty(); }
};

// The larger of the counter "tb_usr_comuni" of tb_usr_seq and the highest id of digits in
// tb_usr_comuni, and of `dopo` (the highest number the caller has already planned), plus 1, as
// four digits, passed over while a row holds it.
Id_Luogo Nuovo_Id_Comune(platform::db::Connessione& connessione, long long dopo = 0);
// The same for tb_usr_fraz and its counter "tb_usr_fraz".
Id_Luogo Nuovo_Id_Frazione(platform::db::Connessione& connessione, long long dopo = 0);

// "Manca il contatore <nome> in tb_usr_seq: il luogo <valore> non è stato creato."
QString Testo_Contatore_Mancante(const QString& contatore, const QString& valore);
// "Manca il contatore <nome> in tabella: il contatore non è stato aggiornato." (the ids still come
// from the highest id; nothing is stored into the missing row)
QString Testo_Contatore_Non_Aggiornato(const QString& contatore, const QString& tabella);
// The warning of a place that cannot get an id: "Attenzione!!, il codice <valore> associato come
// <Comune> alla Anagrafica di <persona> Non Esiste e non è stato possibile caricarlo: i codici dei
// Comuni sono esauriti. Verificarlo in <File, Archivi Comuni, Comuni>" (Frazione / Frazioni).
QString Testo_Codici_Luogo_Esauriti(const QString& valore, const QString& persona, bool frazione);

// The ids of students, tutors and classes: texts of digits padded with zeros to the width of the
// highest id (the numeric maximum of the ids made only of digits; 8 when there is none). New ids
// count on from it; a number that needs more digits than the width is refused.
class Id_Progressivo {
 public:
  // The ids of `colonna` in `tabella`.
  Id_Progressivo(platform::db::Connessione& connessione, const QString& tabella, const QString& colonna);
  // The ids given (for a table read otherwise).
  Id_Progressivo(const QStringList& ids, const QString& tabella);

  // The highest id as it stands ("" when there is none), its number and the width.
  const QString& ultimoId() const { return ultimoId_; }
  const QString& ultimo() const { return ultimo_; }
  int larghezza() const { return larghezza_; }
  const QString& tabella() const { return tabella_; }

  // The next id, nothing when its number does not fit the width (rifiuto() then says so). The
  // count moves on only when an id is given.
  std::optional<QString> prossimo();
  // The number the last id stands for, in plain digits ("0" before any).
  const QString& numeroCorrente() const { return ultimo_; }
  // "Il numero <n> non entra nel codice di w cifre della tabella <tabella>. Impossibile proseguire"
  QString rifiuto() const;

 private:
  void leggi(const QStringList& ids);

  QString tabella_;
  QString ultimoId_;
  QString ultimo_ = QStringLiteral("0");  // digits, no leading zero
  QString rifiutato_;
  int larghezza_ = 8;
};

// The number `n` + 1 of a text of digits without leading zeros.
QString Numero_Successivo(const QString& cifre);

}  // namespace exchange
