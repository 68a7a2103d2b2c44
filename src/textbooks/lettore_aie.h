#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <utility>

namespace textbooks {

// The slots 1 to 19 of one data line, cleaned (slot 0 unused). Fields 1 to 8 go to the slots of
// their number, field 9 to slot 19 (a 20th field over it), fields 10 to 19 to slots 9 to 18 (volume
// 9, publisher 10, price 11 with its decimal point, the marks 12 to 14).
//
// The line is kept as a place in the bytes of its file, which every line of the file shares, and a
// slot is decoded and cleaned when it is asked for: a file of a million lines takes about its own
// size, not twenty strings a line. A slot given a value of its own (a host id) keeps that one.
class Slot_AIE {
 public:
  Slot_AIE() = default;
  Slot_AIE(QByteArray file, qsizetype inizio, qsizetype lunghezza, bool utf8);

  // The text of slot `n`: what Imposta gave it, else the cleaned field of the line.
  QString operator[](std::size_t n) const;
  // Every slot at once, the line decoded in one pass: for a reader of most of them.
  std::array<QString, 20> Tutti() const;
  void Imposta(std::size_t n, QString testo);
  // Several slots at once; on a line that has no value of its own yet the list is shared, not copied.
  using Valori = QList<std::pair<int, QString>>;
  void Imposta(const Valori& valori);

 private:
  QByteArray file_;
  qsizetype inizio_ = 0;
  qsizetype lunghezza_ = 0;
  bool utf8_ = false;
  Valori impostati_;
};

struct Riga_AIE {
  int Numero = 0;  // the line of the file, every line counted from 1
  Slot_AIE Slot;
};

}  // namespace textbooks

// A line is moved as its bytes: the list of a long file grows in place, not by copying every line.
Q_DECLARE_TYPEINFO(textbooks::Slot_AIE, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(textbooks::Riga_AIE, Q_RELOCATABLE_TYPE);

namespace textbooks {

// The file read whole: its data lines, or the one message that refuses it.
struct Lettura_AIE {
  QList<Riga_AIE> Righe;
  QString Errore;
  // The one notice for lines with more than 20 fields (their extra fields are dropped).
  QString Avviso_Campi;
  // The reading was stopped (see Leggi_Righe_AIE): no line is given.
  bool Interrotta = false;
};

// Reads the bytes of the file `nome` (its name as messages show it): Windows-1252, or UTF-8 after its
// byte-order mark; lines end with CR LF or LF. Heading lines ("COD. MIN.LE" in front) and blank lines
// are passed over. A line without book code, with a price that is not a number, or that cannot be
// decoded refuses the whole file; so does a last line without its line end that holds fewer than
// the 15 fields of an adoption (a copy cut short). The lines read share `contenuto`, not a copy of it.
// `avanzamento`, when given, hears every thousand lines the bytes read and all of them; false from it
// stops the reading (Interrotta).
Lettura_AIE Leggi_Righe_AIE(const QByteArray& contenuto, const QString& nome,
                            const std::function<bool(qsizetype fatti, qsizetype tutti)>& avanzamento = {});

// The key of a line's class: slots 2, 3 and 4 joined.
QString Chiave_Classe_AIE(const Riga_AIE& riga);

}  // namespace textbooks
