#pragma once

// Reading of a delimited exchange file written by another installation: Windows-1252 text, a line
// ending at CR LF, CR or LF, lines counted from 1. Every refusal names the file, the line and the
// field in the one form of Errore_Riga, so that the person can find the fault in the file.

#include <QChar>
#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>

namespace exchange {

// A line the check refuses: the whole text the person is shown (Errore_Riga).
class Rifiuto_Riga : public std::runtime_error {
 public:
  explicit Rifiuto_Riga(const QString& testo);
  const QString& testo() const { return testo_; }

 private:
  QString testo_;
};

class Lettore_Righe {
 public:
  // Reads the whole file `percorso` (a native path; throws platform::Errore when it cannot be
  // read). `nome` is the file's name as the refusals give it.
  Lettore_Righe(const QString& percorso, const QString& nome);
  // Lines given as they are (for the tests and for a reader of another source).
  Lettore_Righe(const QStringList& righe, const QString& nome);
  // One line read before, standing on it as line `numero` of file `nome`: to read its fields again
  // without keeping them (the line's text is shared, not copied).
  Lettore_Righe(const QString& riga, long numero, const QString& nome);

  // Goes to the next line that holds more than blanks; false after the last one.
  bool prossima();
  // The current line without its end, and its number in the file (from 1).
  const QString& riga() const { return riga_; }
  long numero() const { return numero_; }
  const QString& nome() const { return nome_; }
  // The lines of the file, those of blanks alone included.
  long righe() const { return long(righe_.size()); }
  // True when the file holds no line with more than blanks.
  bool vuoto() const;

  // The refusal of the current line for field `campo` (numbered as the file's layout numbers it).
  [[noreturn]] void rifiuta(int campo, const QString& motivo) const;

 private:
  QStringList righe_;
  QString nome_;
  QString riga_;
  long numero_ = 0;
};

// The fields of one line, split at `br`, with checks that refuse the line through its reader.
// Fields are numbered as the file's layout numbers them: from `primo` (1 or 0) on.
class Campi_Riga {
 public:
  // Refuses a line with fewer than `attesi` fields ("mancano dei campi (trovati n su attesi)");
  // fields beyond `attesi` are not read.
  Campi_Riga(const Lettore_Righe& lettore, QChar br, int attesi, int primo = 1);

  int quanti() const { return static_cast<int>(campi_.size()); }
  // Field `pos` as the line holds it (blanks around it removed).
  const QString& testo(int pos) const;
  // The same, refused when it is longer than `larghezza` characters.
  const QString& testo(int pos, int larghezza) const;
  // A fiscal code: refused when empty or longer than `larghezza`.
  const QString& codiceFiscale(int pos, int larghezza) const;
  // "dd/mm/yyyy", nothing for an empty field; refused otherwise.
  std::optional<QDate> data(int pos) const;
  // Digits only, nothing for an empty field; refused otherwise.
  std::optional<long long> numero(int pos) const;

 private:
  const Lettore_Righe& lettore_;
  QStringList campi_;
  int primo_ = 1;
};

}  // namespace exchange
