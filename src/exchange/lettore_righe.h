#pragma once

// Reading of a delimited exchange file written by another installation: Windows-1252 text, a line
// ending at CR LF, CR or LF, lines counted from 1. Every refusal names the file, the line and the
// field in the one form of Errore_Riga, so that the person can find the fault in the file.

#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include <QDate>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <stdexcept>

namespace platform::text {
class LineStream;
}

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
  // Reads the file `percorso` (a native path; throws platform::Errore when it cannot be read) a
  // block at a time: its lines are counted first, then given one at a time, only the current one
  // held. `nome` is the file's name as the refusals give it.
  Lettore_Righe(const QString& percorso, const QString& nome);
  // Lines given as they are (for the tests and for a reader of another source).
  Lettore_Righe(const QStringList& righe, const QString& nome);
  // One line read before, standing on it as line `numero` of file `nome`: to read its fields again
  // without keeping them (the line's text is shared, not copied).
  Lettore_Righe(const QString& riga, long numero, const QString& nome);
  ~Lettore_Righe();
  Lettore_Righe(const Lettore_Righe&) = delete;
  Lettore_Righe& operator=(const Lettore_Righe&) = delete;

  // Goes to the next line that holds more than blanks; false after the last one.
  bool prossima();
  // The current line without its end, and its number in the file (from 1). A file's line is
  // decoded when first asked for: a reader that looks only at its bytes never pays for its text.
  const QString& riga() const;
  // The same line as the file holds it, in Windows-1252 (a line handed in as a text: its
  // encoding): a reader that keeps the line keeps these bytes, half the room of its text.
  QByteArrayView rigaByte() const;
  long numero() const { return numero_; }
  // True when the lines come from a file: its bytes are then the line as read, one a character.
  bool daFile() const { return bool(flusso_); }
  const QString& nome() const { return nome_; }
  // The lines of the file, those of blanks alone included.
  long righe() const { return flusso_ ? tutte_ : long(righe_.size()); }
  // True when the file holds no line with more than blanks (a file is read again for it).
  bool vuoto() const;

  // The refusal of the current line for field `campo` (numbered as the file's layout numbers it).
  [[noreturn]] void rifiuta(int campo, const QString& motivo) const;

 private:
  std::unique_ptr<platform::text::LineStream> flusso_;  // a file's lines
  QString percorso_;
  long tutte_ = 0;     // the file's lines
  QStringList righe_;  // lines handed in
  QString nome_;
  mutable QString riga_;
  mutable bool daDecodificare_ = false;  // riga_ is not yet the text of the file's current line
  mutable QByteArray rigaByte_;          // the bytes of a line handed in as a text, made when asked for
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
