#pragma once

// The yearly return's output folders and its LOG files: one per record type ("G" employees, "H"
// self-employed) and fiscal year, of fixed records of 10000 characters, one per record type, month
// and person: the 13-character key, "=", the person's code-and-value fields, "*", blanks, CR LF.

#include <QString>
#include <QStringList>

#include <map>

namespace platform {
class Ambiente;
class Host;
}  // namespace platform

namespace returns::m770 {

inline constexpr int Lunghezza_Id_Log = 8;
inline constexpr int Lunghezza_Chiave_Log = 13;
// The longest record text a LOG record holds: 10000 less the key, "=", "*" and CR LF.
inline constexpr int Massimo_Testo_Log = 9983;

// The names as the settings write them ("C:\EXPORT\" + ...): the folder of the final file, the
// folder of the LOG files, and the LOG file of `Tipo_Record` ("G", "H") of fiscal year `Anno_Sel`.
QString Cartella_770(const QString& Path_Files);
QString Cartella_Tmp_770(const QString& Path_Files);
QString Nome_File_Log(const QString& Path_Files, const QString& Tipo_Record, const QString& Anno_Sel);

// The key of a person's record: the record type, "_", the two-digit month, "_", the person's id
// right-aligned in 8 characters with "_" in front ("G_01_____1234"). Empty when the id is longer
// than 8 characters.
QString Chiave_Record_Log(const QString& Tipo_Record, const QString& Mese, const QString& Id);

// The LOG record of `Testo` under `Chiave`: the key, "=", the text, "*", blanks up to 9998, CR LF.
// `Testo` is at most 9983 characters.
QString Record_Log(const QString& Chiave, const QString& Testo);

// The person's fields in a record (or a line) of a LOG file: from its 15th character up to the
// one before its last "*"; empty when there is none.
QString Dati_Record_Log(const QString& Record);

// The records of a LOG file (native path), in order, each without its CR LF. A missing file has
// none. Throws platform::Errore when the file cannot be read.
QStringList Record_File_Log(const QString& File);

// The number of the first record of `File` (native path) whose beginning is `Chiave`, 0 when there
// is none; `Letti` the records read before the search stopped (all of them when the key is
// missing). Throws platform::Errore when the file cannot be read.
void Ricerca_Record_Su_File(const QString& File, const QString& Chiave, int& Numero, int& Letti);

// Record `Numero` (from 1) of `File` (native path): `Modo` not 0 writes `Record` (blanks to 10000,
// cut there); 0 reads it into `Record`, or sets `Modo` to 99 and leaves `Record` as it was when
// the file has no such record. Throws platform::Errore when the file cannot be read or written.
void Rw_Record_Tmp(const QString& File, int& Modo, int Numero, QString& Record);

// Makes ready the folders under `Path_Files` (as the settings write it) and the LOG file of
// `Tipo_Record` of fiscal year `Anno_Sel`: created when missing, emptied first when `Azzera`.
// `Fine` becomes 1 when the job cannot go on (the person has been told), else 0. A full, protected
// or missing disk offers "Riprova"/"Annulla"; giving up stops the job.
void Verifica_Esistenza_Path_Archivi(platform::Ambiente& ambiente, const QString& Titolo, const QString& Path_Files,
                                     const QString& Tipo_Record, const QString& Anno_Sel, bool Azzera, int& Fine);

// The fixed records of a LOG file by key, for one run: a record goes over the one of the same key,
// or after the last. The record numbers of the keys met are kept for the run (only the run writes
// the file meanwhile). The yearly return's LOG files and the monthly DMA log both store through it.
class Log_Con_Chiavi {
 public:
  // `File`: the native path; `Titolo`: the window's caption; the key is the first
  // `Lunghezza_Chiave` characters of a record.
  Log_Con_Chiavi(platform::Host& host, QString Titolo, QString File, int Lunghezza_Chiave);

  // Writes the whole record `Record` under `Chiave`. A full, protected or missing disk offers
  // "Riprova"/"Annulla"; false when it was given up or when an error was told.
  bool Scrivi(const QString& Chiave, const QString& Record);

  const QString& File() const { return file_; }

 private:
  void leggiChiavi();

  platform::Host& host_;
  QString titolo_;
  QString file_;
  int lunghezzaChiave_;
  std::map<QString, int> numeri_;
  int records_ = -1;
};

// The LOG file of one run of a scan: stores each person's record text, replacing the person's
// earlier record of the same month.
class Archivio_Log {
 public:
  // `File`: the native path of the LOG file; `Titolo`: the window's caption.
  Archivio_Log(platform::Host& host, const QString& Titolo, const QString& File, const QString& Tipo_Record,
               const QString& Mese);

  // Stores `Testo` for the person `Id`; on return `Testo` holds the whole LOG record. False when it
  // could not be stored (the person has been told): the scan then stops.
  bool Scrive_Record_Temporanei(const QString& Id, QString& Testo);

 private:
  platform::Host& host_;
  QString titolo_;
  QString tipo_;
  QString mese_;
  Log_Con_Chiavi log_;
};

}  // namespace returns::m770
