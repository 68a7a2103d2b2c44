/*
 * Keeps the choice of columns and widths for the variation print, working directly on the print
 * window's own lists. onLoad copies the three column lists and their flag strings, then restores
 * the ticks from them; a later click goes through clic, which changes the window's list at once.
 * ok turns the ticks into flags and marks the dialog confirmed, while onQueryUnload puts the
 * copies back after an unconfirmed close. Widths take a separate path: OkVrCam records an edit,
 * and ok calls Salva_Len_Campi only when it is set.
 */
#include "prints/budget/varbil.h"

#include "output/scelta_campi.h"
#include "prints/budget/qvbistma.h"
#include "prints/budget/selezioni_bilancio.h"
#include "shell/codici_campo.h"
#include "shell/globali.h"
#include "shell/impostazioni.h"
#include "shell/numeri.h"

#include <span>

namespace prints::budget {

namespace {

const char* const kTestate[Colonne_Testate] = {"Progressivo",     "Descrizione",     "Numero proposta",
                                               "Data Proposta",   "Numero Approvaz", "Data Approvaz.",
                                               "Tipo Variazione", "Libero 1",        "Libero 2"};
const char* const kProgramma[Colonne_Righe] = {
    "Aggregato/Voce/Sot.", "Importo Variazione", "Descrizione Variaz.", "Libero 1", "Libero 2", "Libero 3"};
const char* const kEntrate[Colonne_Righe] = {
    "Aggregato/Voce/Sot.", "Importo Variazione", "Descrizione Variaz",
    "Progetto/Attività",   "Libero 1",           "Libero 2"};
const char* const kUscite[Colonne_Righe] = {
    "Aggregato/Voce/Sot.", "Importo Variazione", "Descrizione Variaz.",
    "Progetto/Attività.",  "Libero 1",           "Libero 2"};

// Whether a text is one "0"/"1" flag per box of a group.
bool sonoSpunteDelGruppo(const QString& testo, int caselle) {
  // The exact length separates flags from other text: for a group of six boxes "010000" reads as
  // flags, while "0102" does not.
  if (testo.size() != caselle) return false;
  for (const QChar c : testo)
    if (c != QLatin1Char('0') && c != QLatin1Char('1')) return false;
  return true;
}

}  // namespace

QString Didascalia_Variazione(int gruppo, int n) {
  if (gruppo == 1) return n >= 0 && n < Colonne_Testate ? QString::fromUtf8(kTestate[n]) : QString();
  if (n < 0 || n >= Colonne_Righe) return QString();
  switch (gruppo) {
    case 2: return QString::fromUtf8(kProgramma[n]);
    case 3: return QString::fromUtf8(kEntrate[n]);
    case 4: return QString::fromUtf8(kUscite[n]);
    default: return QString();
  }
}

VarBil::VarBil(QVBISTMA& finestra)
    : Dialogo_Larghezze(finestra.host(), QStringLiteral("VarBil"), QStringLiteral("Variazioni di Bilancio")),
      finestra_(finestra),
      uscite_(finestra.Test_E_U == Modo_Uscite) {
  // g and n are captured by value because the handlers run after these loops have ended.
  for (int g = 1; g <= 4; ++g)
    for (const int n : gruppo(g).indexes()) gruppo(g)(n).onClick = [this, g, n] { clic(g, n); };
  for (const int n : Lc_A.indexes()) {
    Lc_A(n).setMaxLength(2);
    Lc_A(n).setText(QStringLiteral("00"));
    Lc_A(n).onGotFocus = [this, n] { Lc_A(n).selectAll(); };
    Lc_A(n).onKeyPress = [](int& tasto) { Tasto_Larghezza(tasto); };
    Lc_A(n).onLostFocus = [this, n] {
      const QString testo = Testo_Larghezza(Lc_A(n).text());
      Lc_A(n).setText(testo);
      // Box n owns the two characters from 2 * n in the saved string, so box 10 is compared with
      // characters 20 and 21. A mark already set stays set.
      if (testo != finestra_.Arrays.Lunghezze_Campi_Aree[Area_Testate].mid(2 * n, 2)) OkVrCam = 1;
    };
  }
  Lc_A_Ok.onClick = [this] {
    Applica_Predefinite(
        Lunghezze_Predefinite(Area_Testate, finestra_.Test_E_U), Lc_A,
        std::span<int>(finestra_.Arrays.Lunghezze.Lunghezze_Area_3).first(Caselle_Variazioni));
    OkVrCam = 1;
  };
  CmdOk.onClick = [this] { ok(); };
  CmdExit.onClick = [this] { annulla(); };
}

platform::ControlArray<platform::CheckBox>& VarBil::gruppo(int g) {
  switch (g) {
    case 1: return Stampa1;
    case 2: return Stampa2;
    case 3: return Stampa3;
    default: return Stampa4;
  }
}

int VarBil::area(int g) {
  // Groups 2 and 3 edit the same list, as only one of their frames is visible in a run mode;
  // callers pick the group by uscite_.
  return g == 1 ? Area_Testate : g == 4 ? Area_Uscite : Area_Entrate;
}

// Uses the flags when selezionati has that form, otherwise the two-digit codes in codici: "0003"
// ticks boxes 0 and 3. Flags set each box on or off, while codes only add ticks. A blank
// selezionati leaves the boxes alone even if codici holds codes.
void VarBil::spunta(int g, const QString& selezionati, const QString& codici) {
  auto& caselle = gruppo(g);
  const int quante = int(caselle.indexes().size());
  if (sonoSpunteDelGruppo(selezionati, quante)) {
    for (int n = 0; n < quante; ++n) caselle(n).setValue(selezionati.at(n) == QLatin1Char('1') ? 1 : 0);
    return;
  }
  if (selezionati.trimmed().isEmpty()) return;
  // A recalled selection keeps its code list until the next "&Ok": the ticks follow its codes.
  for (qsizetype p = 0; p + 1 < codici.size(); p += 2) {
    bool valido = false;
    const int codice = codici.mid(p, 2).toInt(&valido);
    if (valido && codice >= 0 && codice < quante) caselle(codice).setValue(1);
  }
}

void VarBil::onLoad() {
  output::Array_Stampa& a = finestra_.Arrays;
  OkVrCam = 0;
  for (int i = 0; i < 3; ++i) {
    campiInStampa_[std::size_t(i)] = a.Campi_In_Stampa[std::size_t(Area_Testate + i)];
    campiSelezionati_[std::size_t(i)] = a.Campi_Selezionati[std::size_t(Area_Testate + i)];
  }
  // While this is 1 clic returns at once, so restoring the ticks cannot reorder the very lists
  // they are read from.
  a.Caricamento_In_Corso = 1;
  spunta(1, a.Campi_Selezionati[Area_Testate], a.Campi_In_Stampa[Area_Testate]);
  spunta(uscite_ ? 3 : 2, a.Campi_Selezionati[Area_Entrate], a.Campi_In_Stampa[Area_Entrate]);
  spunta(4, a.Campi_Selezionati[Area_Uscite], a.Campi_In_Stampa[Area_Uscite]);
  a.Caricamento_In_Corso = 0;
  Mostra_Larghezze(Lc_A, std::span<const int>(a.Lunghezze.Lunghezze_Area_3).first(Caselle_Variazioni));
  Frm_Programma.setVisible(!uscite_);
  Frm_Entrate.setVisible(uscite_);
  Frm_Uscite.setVisible(uscite_);
}

void VarBil::clic(int g, int n) {
  if (finestra_.Arrays.Caricamento_In_Corso == 1) return;
  QString& lista = finestra_.Arrays.Campi_In_Stampa[std::size_t(area(g))];
  shell::Sposta_Codice_Campo(lista, n, gruppo(g)(n).value() == 1);
  setStatusText(shell::Testo_Selezioni_Correnti(n, lista));
}

// Gives one character per box in index order: boxes 0 and 2 of six give "101000". The order of
// ticking is not in it; that stays in Campi_In_Stampa.
QString VarBil::flag(int g) {
  auto& caselle = gruppo(g);
  QString spunte;
  for (const int n : caselle.indexes())
    spunte += caselle(n).value() == 1 ? QLatin1Char('1') : QLatin1Char('0');
  return spunte;
}

// Joins the 27 boxes without a separator, normally 54 characters. Box n is later looked up at 2 *
// n, so a box with fewer than two characters would shift those after it. The numeric widths are
// updated in the same pass, "08" becoming 8.
void VarBil::Salva_Len_Campi() {
  QString stringa;
  for (int n = 0; n < Caselle_Variazioni; ++n) {
    stringa += Lc_A(n).text();
    finestra_.Arrays.Lunghezze.Lunghezze_Area_3[std::size_t(n)] = int(shell::Valore_Iniziale(Lc_A(n).text()));
  }
  finestra_.Arrays.Lunghezze_Campi_Aree[Area_Testate] = stringa;
  shell::Scrive_Ini(finestra_.ambiente(), Sezione_Lunghezze_Bilancio(),
                    Chiavi_Lunghezze_Bilancio(finestra_.Test_E_U).at(2), stringa,
                    shell::File_Ini_Condiviso(finestra_.ambiente()));
}

void VarBil::ok() {
  if (OkVrCam == 1) {
    Salva_Len_Campi();
    OkVrCam = 0;
  }
  auto& selezionati = finestra_.Arrays.Campi_Selezionati;
  selezionati[Area_Testate] = flag(1);
  selezionati[Area_Entrate] = flag(uscite_ ? 3 : 2);
  selezionati[Area_Uscite] = flag(4);
  // Must come before unload, or onQueryUnload would put the old columns back over the flags just
  // stored.
  confermato_ = true;
  unload();
}

void VarBil::onQueryUnload(bool& cancel, platform::UnloadMode mode) {
  (void)cancel;
  (void)mode;
  if (confermato_) return;
  // Closed without "&Ok": the print keeps the columns it had, as the indicator shows them.
  for (int i = 0; i < 3; ++i) {
    finestra_.Arrays.Campi_In_Stampa[std::size_t(Area_Testate + i)] = campiInStampa_[std::size_t(i)];
    finestra_.Arrays.Campi_Selezionati[std::size_t(Area_Testate + i)] = campiSelezionati_[std::size_t(i)];
  }
}

// Empties lists and ticks but leaves the dialog open and the widths alone. Closing it then still
// brings back the columns held at opening, because confermato_ is false; CmdOk keeps the emptied
// choice.
void VarBil::annulla() {
  auto& a = finestra_.Arrays;
  for (const int area : {Area_Testate, Area_Entrate, Area_Uscite}) {
    a.Campi_Selezionati[std::size_t(area)].clear();
    a.Campi_In_Stampa[std::size_t(area)].clear();
  }
  for (int g = 1; g <= 4; ++g)
    for (const int n : gruppo(g).indexes()) gruppo(g)(n).setValue(0);
  setStatusText(QString());
}

void Apri_VarBil(QVBISTMA& finestra) {
  VarBil dialogo(finestra);
  finestra.host().showModal(dialogo);
}

}  // namespace prints::budget
