/*
 * Wires the window's print jobs to one shared engine: three lambdas copy the window's page state
 * into the engine, run their print step and copy the state back. The engine, the draft's column
 * layout and its totals sit in one block that the lambdas share, so the columns worked out for the
 * draft's heading are still there when the draft itself is printed. The close is different: it
 * takes in the separator, the title and the count, and hands nothing back.
 */
#include "returns/m770/stampe_finestra_770.h"

#include "returns/m770/brogliaccio_770.h"
#include "returns/m770/letture_770.h"
#include "returns/m770/qvstm770.h"
#include "returns/m770/stampa_770.h"

#include <algorithm>

namespace returns::m770 {

namespace {

struct Stato {
  explicit Stato(platform::Ambiente& ambiente) : stampa(std::make_shared<Stampa_770>(ambiente)) {}
  std::shared_ptr<Stampa_770> stampa;
  Colonne_Brogliaccio colonne;
  Totali_770 totali{};
};

QString testoScuola(platform::Ambiente& ambiente, QVSTM770& f) {
  const int i = f.Scuola_Sel.listIndex();
  const QString voce = i >= 0 ? f.Scuola_Sel.list(i) : QString();
  QString descrizione;
  // The first four characters of the list entry serve as the school's id; with nothing selected
  // the index is negative and both texts stay empty.
  if (!voce.isEmpty()) Leggi_Id_Scuola_Istituto(ambiente, voce.left(4), descrizione, 0);
  return Testo_Scuola_Stampa(ambiente, voce, descrizione);
}

// The engine takes the window's page state before a print and gives its heading and count back.
void prendi(Stampa_770& s, QVSTM770& f) {
  s.Br = f.Br;
  s.Titolo = f.caption();
  s.PrRiga = f.PrRiga;
  s.npag = f.npag;
  s.Cr = f.Cr;
  s.Primst = f.Primst;
}
void restituisci(const Stampa_770& s, QVSTM770& f) {
  // The window's array sets how many lines are copied, so the engine's array must be at least as
  // long.
  std::copy_n(s.Righe_Intestazione.begin(), f.Righe_Intestazione.size(), f.Righe_Intestazione.begin());
  f.PrRiga = s.PrRiga;
  f.npag = s.npag;
  f.Cr = s.Cr;
  f.Primst = s.Primst;
}

Scelte_Brogliaccio scelte(platform::Ambiente& ambiente, QVSTM770& f, int st) {
  Scelte_Brogliaccio s;
  s.St = st;
  s.Anno_Sel = f.Anno_Sel.text();
  s.Data_Stampa = f.Data_Stampa.text();
  s.Anno_St = f.Anno_St.text();
  s.P_Anno = f.P_Anno;
  s.Riga_Sep = f.Riga_Sep.isTicked();
  s.Testo_Scuola = testoScuola(ambiente, f);
  s.Path_Files = f.Parametri.Par_Gen_770[4];
  s.Matricola_Ordinaria = f.Parametri.Posizioni_Inps_770[0][0];
  s.Matricola_Accessoria = f.Parametri.Posizioni_Inps_770[1][0];
  return s;
}

}  // namespace

// The lambdas share ownership of the state but hold `ambiente` by reference, so it must outlive
// the jobs stored in `lavori`.
std::shared_ptr<Stampa_770> Collega_Stampe_770(platform::Ambiente& ambiente, Lavori_770& lavori) {
  auto stato = std::make_shared<Stato>(ambiente);
  lavori.Prepara_Intestazione_Per_Errori = [stato, &ambiente](QVSTM770& f) {
    Stampa_770& s = *stato->stampa;
    prendi(s, f);
    s.Prepara_Intestazione_Per_Errori(testoScuola(ambiente, f), f.Anno_Sel.text(), f.Data_Stampa.text());
    restituisci(s, f);
  };
  lavori.Prepara_Intestazione_Brogliaccio = [stato, &ambiente](QVSTM770& f, int st) {
    Stampa_770& s = *stato->stampa;
    prendi(s, f);
    Prepara_Intestazione_Brogliaccio(ambiente, s, scelte(ambiente, f, st), stato->colonne);
    // The heading step has just filled the column lengths; the window gets its copy here, before
    // the draft is printed.
    f.Lunghezze_Campi_Aree[0] = stato->colonne.Lunghezze;
    restituisci(s, f);
  };
  lavori.Stampa_Brogliaccio = [stato, &ambiente](QVSTM770& f, int st) {
    Stampa_770& s = *stato->stampa;
    prendi(s, f);
    Stampa_Brogliaccio(ambiente, s, scelte(ambiente, f, st), stato->colonne, stato->totali);
    restituisci(s, f);
  };
  // The page number, free lines and first-page mark are not taken from the window: the close works
  // with what the engine last held.
  lavori.Chiudi_dispositivo = [stato](QVSTM770& f) {
    Stampa_770& s = *stato->stampa;
    s.Br = f.Br;
    s.Titolo = f.caption();
    s.PrRiga = f.PrRiga;
    s.Chiudi_dispositivo();
  };
  return stato->stampa;
}

}  // namespace returns::m770
