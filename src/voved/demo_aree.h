#pragma once

#include "voved/casuale.h"
#include "voved/demo.h"

#include <QPair>
#include <QStringList>
#include <QVariant>

namespace platform::db {
class Connessione;
}

// The demo generator, one function per area of the host; each area adds its rows and may read
// what the areas before it made.
namespace voved::demo {

struct Contesto {
  platform::db::Connessione& connessione;
  const OpzioniDemo& opzioni;
  Casuale casuale;
  RiepilogoDemo riepilogo;
  QStringList scuole;      // fs_user_id of every school, the institute first
  QStringList dipendenti;  // fs_dip_id
  QStringList alunni;      // fs_alu_id

  // Inserts one row, the values bound as parameters.
  void inserisci(const QString& tabella, const QList<QPair<QString, QVariant>>& valori);
};

void generaUtenti(Contesto& c);
void generaPersonale(Contesto& c);
void generaAlunni(Contesto& c);
void generaTipiAssenza(Contesto& c);
void generaPresenze(Contesto& c);
void generaBilancio(Contesto& c);

}  // namespace voved::demo
