#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <map>

namespace platform {
class Ambiente;
}

namespace output {

// What one list kind of the record picker offers.
struct Lista_Record {
  QStringList righe;
  // The picker's caption; empty keeps "Lista Record".
  QString titolo;
};

// Gives the lines of a list kind for the value the caller handed in `Valore_Lista`. A database
// error is thrown as platform::Errore; the picker reports it.
using Sorgente_Lista = std::function<Lista_Record(platform::Ambiente& ambiente, const QString& valore)>;

struct Tipo_Lista {
  Sorgente_Lista sorgente;
  // A wide picker whose lines are columns of fixed width, shown in a fixed-pitch font (the
  // caller's own lines, kind 16).
  bool largo = false;
};

// The list kinds (`Lista_Record_Tipi`) the picker knows, by number. This library gives kinds 1 to
// 5, 8 and 16; a feature that brings its own kinds registers them at start-up, before its forms
// open. A kind that nobody registered gives an empty list.
class Lista_Record_Tipi {
 public:
  Lista_Record_Tipi();

  // Adds a kind, or replaces the one registered under that number.
  void registra(int tipo, Tipo_Lista lista);
  // Nothing for a kind that is not registered.
  const Tipo_Lista* trova(int tipo) const;

 private:
  std::map<int, Tipo_Lista> tipi_;
};

// The kinds of this environment.
Lista_Record_Tipi& lista_record_tipi(platform::Ambiente& ambiente);

}  // namespace output
