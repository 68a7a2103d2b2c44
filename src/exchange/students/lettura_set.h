#pragma once

// The check pass of an import of the own file set: Ana_Alu.txt, Ana_Gen.txt and Cur_Alu.txt are
// read whole and every line checked against its layout before any question and any write.

#include "exchange/students/testata.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <memory>

namespace exchange::students {

// The fields of a line given as a list, behind one pointer: a line read from a file gives none and
// takes no room for them (a large set holds a million lines, each once).
class Campi_Dati {
 public:
  Campi_Dati() = default;
  Campi_Dati(QStringList campi) {
    if (!campi.isEmpty()) campi_ = std::make_unique<const QStringList>(std::move(campi));
  }
  Campi_Dati(std::initializer_list<QString> campi) : Campi_Dati(QStringList(campi)) {}
  Campi_Dati(const Campi_Dati& altri)
      : campi_(altri.campi_ ? std::make_unique<const QStringList>(*altri.campi_) : nullptr) {}
  Campi_Dati(Campi_Dati&&) noexcept = default;
  Campi_Dati& operator=(const Campi_Dati& altri) {
    if (this != &altri) campi_ = altri.campi_ ? std::make_unique<const QStringList>(*altri.campi_) : nullptr;
    return *this;
  }
  Campi_Dati& operator=(Campi_Dati&&) noexcept = default;

  bool isEmpty() const { return !campi_; }
  QString value(int pos) const { return campi_ ? campi_->value(pos) : QString(); }
  QString value(int pos, const QString& altrimenti) const {
    return campi_ ? campi_->value(pos, altrimenti) : altrimenti;
  }
  QStringList lista() const { return campi_ ? *campi_ : QStringList(); }

 private:
  std::unique_ptr<const QStringList> campi_;
};

// One line of a set. A line the check passed keeps only its bytes as the file holds them
// (Windows-1252, one byte a character: half the room of its text), so that a large set is held
// about once; its fields are read from them when asked for. A line made by hand or by another
// reader gives its fields as lists instead.
struct Riga_Letta {
  long numero = 0;     // in its file, from 1
  Campi_Dati campi;    // when given: the fields of the layout, each without the blanks around it
  Campi_Dati scritti;  // when given: the same fields as the file writes them
  QByteArray byte;     // the line as the file holds it, read when `campi` is empty

  // Field `pos` (from 0) without the blanks around it; a null text beyond the line's fields.
  QString campo(int pos) const;
  // The same field as the file writes it (the text a student's row stores); `altrimenti` beyond.
  QString scritto(int pos, const QString& altrimenti) const;
  // Every field, as campo() and scritto() give them, divided once.
  QStringList tuttiCampi() const;
  QStringList tuttiScritti() const;
  // Both, the line divided once.
  void tuttiCampiEScritti(QStringList& campi, QStringList& scritti) const;
};

// The lines of one student in a file: those of the first group (consecutive lines with its id in
// the first field) and the first line of every later group, which the import leaves out.
struct Gruppo_Righe {
  QList<int> righe;        // indexes into the file's lines
  QList<long> altreRighe;  // line numbers where a later group starts
};

struct Set_Letto {
  QList<Riga_Letta> alunni;
  QList<Riga_Letta> tutori;
  QList<Riga_Letta> curricoli;
  QHash<QString, Gruppo_Righe> tutoriPerStudente;  // by the exporting database's student id
  QHash<QString, Gruppo_Righe> curricoliPerStudente;
  // The refusal the person is shown, empty when the set may be imported: with the exclamation icon,
  // or the information one when it says that the students' file is missing (as the header's is).
  QString rifiuto;
  bool fileMancante = false;
  // True when the reading was stopped (see Leggi_Set_Scambio): no line is given.
  bool interrotto = false;
};

// "Non è presente il file <nome> necessario per gestire l'importazione. Impossibile proseguire"
QString Testo_File_Necessario(const QString& nome);

// Reads the set found in the folder. A missing or empty Ana_Alu.txt, or a bad line of any of the
// three files, gives the refusal; a missing or empty Ana_Gen.txt or Cur_Alu.txt gives no lines.
// `avanzamento`, when given, hears every thousand lines of each file how far its check is (the
// file's name, the lines checked, its lines); false from it stops the reading.
Set_Letto Leggi_Set_Scambio(
    const Cartella_Scambio& cartella,
    const std::function<bool(const QString& file, long fatte, long tutte)>& avanzamento = {});

// The groups of `righe` by their first field.
QHash<QString, Gruppo_Righe> Raggruppa_Per_Studente(const QList<Riga_Letta>& righe);

// "Il file <nome> contiene altre righe dello Studente <studente> alla riga n: non sono state
// importate."
QString Testo_Altre_Righe(const QString& file, const QString& studente, long riga);

}  // namespace exchange::students
