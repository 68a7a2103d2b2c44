#pragma once

// The two files of another vendor's export that the tutors-only import reads: the tutors
// (Ana_Gen.txt in that vendor's layout) and the municipalities (COMUNI.TXT), both Windows-1252,
// fields each followed by a TAB. The files are read leniently: a line too short is passed over.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace exchange::students {

// The first `quanti` fields of a TAB line, each without the blanks around it; a field counts only
// when a TAB follows it, so a position the line does not reach is empty.
QStringList Dividi_Tab(const QString& riga, int quanti);
// The number of TABs of a line.
int Conta_Tab(const QString& riga);

// The first apostrophe of a name as a blank: "D'ANGELO" is "D ANGELO", "D'ALL'ORTO" "D ALL'ORTO".
QString Senza_Primo_Apostrofo(const QString& testo);

struct Tutore_Argo {
  long riga = 0;            // in the file
  QStringList campi;        // positions 1 to 17 at indexes 0 to 16
  QString cognome() const { return campi.value(1); }
  QString nome() const { return campi.value(2); }
  QString sesso() const { return campi.value(3); }
  std::optional<QDate> nascita() const;  // position 5 when it is a date
  QString comuneNascita() const { return campi.value(5); }
  QString indirizzo() const { return campi.value(7); }
  QString telefono() const { return campi.value(8); }
  QString cap() const { return campi.value(11); }
  QString codiceFiscale() const { return campi.value(13); }
};

// The tutors of the file `percorso` (native): lines with fewer than five TABs and lines without
// surname and name are passed over. Throws platform::Errore when the file cannot be read.
QList<Tutore_Argo> Leggi_Tutori_Argo(const QString& percorso);

// COMUNI.TXT, read once for a run.
class Comuni_Argo {
 public:
  // An empty list when the file is not there.
  static Comuni_Argo Leggi(const QString& percorso);
  bool presente() const { return presente_; }
  // The cadastral code (position 4) of the first line whose field at `posizione` (1 to 5) is
  // `chiave`; empty when none.
  QString codiceCatastale(int posizione, const QString& chiave) const;

 private:
  QList<QStringList> righe_;
  bool presente_ = false;
};

// "Il file <COMUNI.TXT> non è presente: i luoghi di nascita e residenza dei tutori non vengono
// impostati."
QString Testo_Comuni_Argo_Mancante();

}  // namespace exchange::students
