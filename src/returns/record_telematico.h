#pragma once

// The records of the files sent to the tax and pension bodies through their telematic channel:
// 1900 characters each, one byte per character in Windows-1252, the data at 1 to 1897, "A" at
// 1898, CR LF at 1899-1900; and the writer that makes such a file whole or not at all.

#include "output/riprova_disco.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <memory>

class QFile;

namespace platform {
class Host;
}

namespace returns {

inline constexpr int Lunghezza_Record_Telematico = 1900;
// The last position of the data, and the position of the closing mark.
inline constexpr int Fine_Dati_Record_Telematico = 1897;
inline constexpr int Posizione_Marca_Record_Telematico = 1898;

// A record of blanks: 1898 blanks, CR LF.
QString Record_Telematico_Vuoto();

// The record of `dati` (positions 1 to 1897, cut there or filled out with blanks): "A" at 1898,
// CR LF at 1899-1900.
QString Chiudi_Record_Telematico(QStringView dati);

// `valore` written into `record` from the 1-based `posizione`, over at most `larghezza` characters
// (never past the record's end); the rest of the record as it was.
void Scrivi_In_Posizione(QString& record, int posizione, int larghezza, QStringView valore);

// The 1900 bytes of a record. A character Windows-1252 cannot hold becomes "?". A text that is not
// a record (not 1900 characters, or without CR LF at its end) is refused with error 5.
QByteArray Byte_Record_Telematico(const QString& record);

// What the person is told about the drive of the returns' files (the parameters' "unità A"): a
// protected, missing or full disk.
output::Testi_Disco Testi_Disco_Invii();

// The writer of one file of records. The records go by number into the final name + ".tmp", through
// one file kept open; a disk that is full, protected or missing offers "Riprova" and "Annulla".
// The file takes the final name only when metti_a_posto() is called, replacing an older one; until
// then an older file stays as it was. After a write that failed (given up, or another error, told
// with the name of the caller's procedure) the writer takes no more records and the run discards
// the temporary file.
class File_Record_Telematici {
 public:
  struct Testi {
    // What the person is told when a record cannot be written.
    output::Testi_Disco scrittura;
    // What the person is told when the file cannot take the final name (an older file held by
    // another program, a protected folder).
    output::Testi_Disco sostituzione;
  };

  // `finale`: the native path of the file; `titolo`: the title of the messages; `procedura`: the
  // name the error message gives.
  File_Record_Telematici(platform::Host& host, const QString& titolo, const QString& procedura,
                         const QString& finale, Testi testi);
  File_Record_Telematici(platform::Host& host, const QString& titolo, const QString& procedura,
                         const QString& finale);
  // Discards the temporary file unless the file was put in place.
  ~File_Record_Telematici();
  File_Record_Telematici(const File_Record_Telematici&) = delete;
  File_Record_Telematici& operator=(const File_Record_Telematici&) = delete;

  const QString& finale() const { return finale_; }
  QString temporaneo() const;
  bool guasto() const { return guasto_; }
  // Records in the file: the highest number written.
  int records() const { return records_; }

  // Writes `record` (a whole record, see Byte_Record_Telematico) as record `numero`, from 1: over
  // one written before, or right after the last one. A number beyond that is refused (error 5).
  // False when it could not be written: the person has been told.
  bool scrivi(int numero, const QString& record);
  // Appends `record` after the last one.
  bool aggiungi(const QString& record) { return scrivi(records_ + 1, record); }

  // Closes the temporary file and puts it in place of the final one. False, with the temporary
  // file gone and an older file as it was, when it cannot be done (the person has been told) or a
  // write failed before. With conserva_se_non_sostituito() a complete file that cannot take the
  // final name stays under its temporary name instead (an older file as it was).
  bool metti_a_posto();
  // A file whose data are already accounted for elsewhere (its rows committed) is not to be lost
  // when only its renaming fails: metti_a_posto() then keeps it under temporaneo().
  void conserva_se_non_sostituito() { conserva_ = true; }
  // True when metti_a_posto() failed and kept the complete file under its temporary name.
  bool conservato() const { return conservato_; }
  // Closes and removes the temporary file.
  void scarta();

 private:
  void apri();
  void segnala(long numero, const QString& descrizione);

  platform::Host& host_;
  QString titolo_;
  QString procedura_;
  QString finale_;
  Testi testi_;
  std::unique_ptr<QFile> file_;
  int records_ = 0;
  bool guasto_ = false;
  bool a_posto_ = false;
  bool conserva_ = false;
  bool conservato_ = false;
};

}  // namespace returns
