/*
 * Runs the modal dialog that picks which columns of the payment or collection orders are printed,
 * and their widths. One number n ties everything together: box n, its caption, flag n of
 * Campi_Selezionati, code n in Campi_In_Stampa and the two characters at 2n in the saved widths.
 * Ticks change the window's own list at once, so the dialog keeps copies on loading and puts them
 * back when closed without ok(). Widths are saved only by ok(), and only when OkVrCam is 1.
 */
#include "prints/budget/ordcon.h"

#include "output/scelta_campi.h"

#include "platform/ambiente/ambiente.h"
#include "prints/budget/qvbistma.h"
#include "prints/budget/selezioni_bilancio.h"
#include "shell/codici_campo.h"
#include "shell/globali.h"
#include "shell/impostazioni.h"
#include "shell/numeri.h"

namespace prints::budget {

namespace {

struct Didascalie {
  const char* uscite;
  const char* entrate;
};

// The position in this table is the column's code, which saved selections and widths also use, so
// moving a line would give old codes another caption.
const Didascalie kDidascalie[Colonne_Area] = {
    {"Numero Mandato", "Numero Reversale"},
    {"Data Mandato", "Data Reversale"},
    {"Descrizione Man.", "Descrizione Rev."},
    {"Codice Creditore", "Codice Debitore"},
    {"Num. Provvedim.", "Num. Provvedim."},
    {"Data Provvedim.", "Data Provvedim."},
    {"Organo Delib.", "Organo Delib."},
    {"Importo Pagato", "Importo Incassato"},
    {"Anno Competenza", "Anno Competenza"},
    {"PrgCnt", "PrgCnt"},
    {"Stato Mandato", "Stato Reversale"},
    {"Paese Cin1 Cin2", "Libero 1"},
    {"Progetto/Attività", "Libero 2"},
    {"Tipo/Conto/Sott", "Aggr/Voce/Sott."},
    {"Nota su Conto", "Libero 3"},
    {"Importo su Conto", "Libero 4"},
    {"Descr. Creditore", "Descr.Debitore"},
    {"Descr. Proget./Attività", "Libero 5"},
    {"Descr. Conto/Sottoconto", "Descr.Aggr./Voce"},
    {"Modalità Pagamento", "Modalità Riscossione"},
    {"Nota su Pagamento", "Libero 6"},
    {"Abi/Cab num. c/c", "Libero 7"},
    {"Finanziamento da", "Finanziamento da"},
    {"Ist. Cassiere", "Ist. Cassiere"},
};

// Whether a text is one "0"/"1" flag per box.
bool sonoSpunte(const QString& testo) {
  // The length is tested too, because a shorter or longer text of zeros and ones cannot be matched
  // to the boxes one for one.
  if (testo.size() != Colonne_Area) return false;
  for (const QChar c : testo)
    if (c != QLatin1Char('0') && c != QLatin1Char('1')) return false;
  return true;
}

}  // namespace

QString Didascalia_Ordine(int n, const QString& modo) {
  if (n < 0 || n >= Colonne_Area) return QString();
  return QString::fromUtf8(modo == Modo_Entrate ? kDidascalie[n].entrate : kDidascalie[n].uscite);
}

OrdCon::OrdCon(QVBISTMA& finestra)
    : Dialogo_Larghezze(finestra.host(), QStringLiteral("OrdCon"),
                        QStringLiteral("Dati in stampa da Mandati di Pagamento")),
      finestra_(finestra),
      modo_(finestra.Test_E_U) {
  for (const int n : Stampa1.indexes()) Stampa1(n).onClick = [this, n] { clic(n); };
  for (const int n : Lc_A.indexes()) {
    Lc_A(n).onGotFocus = [this, n] { Lc_A(n).selectAll(); };
    Lc_A(n).onKeyPress = [](int& tasto) { Tasto_Larghezza(tasto); };
    // The text is put in its normal form first, then compared with its two characters in the saved
    // string (box 3 with those at 6 and 7). A difference, or a saved string too short to reach
    // them, marks the widths as changed for ok().
    Lc_A(n).onLostFocus = [this, n] {
      const QString testo = Testo_Larghezza(Lc_A(n).text());
      Lc_A(n).setText(testo);
      if (testo != finestra_.Arrays.Lunghezze_Campi_Aree[Area_Ordini].mid(2 * n, 2)) OkVrCam = 1;
    };
  }
  Lc_A_Ok.onClick = [this] {
    Applica_Predefinite(Lunghezze_Predefinite(Area_Ordini, modo_), Lc_A, finestra_.Arrays.Lunghezze.Lunghezze_Area_2);
    OkVrCam = 1;
  };
  CmdOk.onClick = [this] { ok(); };
  CmdExit.onClick = [this] { annulla(); };
}

void OrdCon::onLoad() {
  output::Array_Stampa& a = finestra_.Arrays;
  OkVrCam = 0;
  // Taken before any box is touched, as onQueryUnload() restores exactly these.
  campiInStampa_ = a.Campi_In_Stampa[Area_Ordini];
  campiSelezionati_ = a.Campi_Selezionati[Area_Ordini];
  // The flags of the last "&Ok", or the columns of a recalled selection, which keeps its code list
  // until then.
  a.Caricamento_In_Corso = 1;
  const QString& selezionati = a.Campi_Selezionati[Area_Ordini];
  if (sonoSpunte(selezionati)) {
    for (int n = 0; n < Colonne_Area; ++n) Stampa1(n).setValue(selezionati.at(n) == QLatin1Char('1') ? 1 : 0);
  } else if (!selezionati.trimmed().isEmpty()) {
    const QString& codici = a.Campi_In_Stampa[Area_Ordini];
    // The codes are read two characters at a time: "0307" ticks boxes 3 and 7. A pair that is no
    // number or out of range is skipped, and so is an odd last character.
    for (qsizetype p = 0; p + 1 < codici.size(); p += 2) {
      bool valido = false;
      const int codice = codici.mid(p, 2).toInt(&valido);
      if (valido && codice >= 0 && codice < Colonne_Area) Stampa1(codice).setValue(1);
    }
  }
  // Lowered only after the boxes are set: while it is 1, clic() returns at once, so loading does
  // not alter the list of codes.
  a.Caricamento_In_Corso = 0;
  Mostra_Larghezze(Lc_A, a.Lunghezze.Lunghezze_Area_2);
  Personalizza_Form();
}

void OrdCon::Personalizza_Form() {
  if (modo_ != Modo_Entrate) return;
  setCaption(QStringLiteral("Dati in stampa da Reversali di Incasso"));
  for (int n = 0; n < Colonne_Area; ++n) Stampa1(n).setCaption(Didascalia_Ordine(n, Modo_Entrate));
}

void OrdCon::clic(int n) {
  if (finestra_.Arrays.Caricamento_In_Corso == 1) return;
  QString& lista = finestra_.Arrays.Campi_In_Stampa[Area_Ordini];
  shell::Sposta_Codice_Campo(lista, n, Stampa1(n).value() == 1);
  setStatusText(shell::Testo_Selezioni_Correnti(n, lista));
}

// Keeps the widths in three places that must agree: the numbers, the joined string and the shared
// ini file. The string has no separators, so each box must hold two characters, or the later ones
// would be read at the wrong place.
void OrdCon::Salva_Len_Campi() {
  QString stringa;
  for (int n = 0; n < Colonne_Area; ++n) {
    stringa += Lc_A(n).text();
    finestra_.Arrays.Lunghezze.Lunghezze_Area_2[std::size_t(n)] = int(shell::Valore_Iniziale(Lc_A(n).text()));
  }
  finestra_.Arrays.Lunghezze_Campi_Aree[Area_Ordini] = stringa;
  shell::Scrive_Ini(finestra_.ambiente(), Sezione_Lunghezze_Bilancio(), Chiavi_Lunghezze_Bilancio(modo_).at(1),
                    stringa, shell::File_Ini_Condiviso(finestra_.ambiente()));
}

void OrdCon::ok() {
  if (OkVrCam == 1) {
    Salva_Len_Campi();
    OkVrCam = 0;
  }
  QString spunte;
  for (int n = 0; n < Colonne_Area; ++n) spunte += Stampa1(n).value() == 1 ? QLatin1Char('1') : QLatin1Char('0');
  finestra_.Arrays.Campi_Selezionati[Area_Ordini] = spunte;
  // Must be set before unload(), or onQueryUnload() would put the old selection back over the new
  // one.
  confermato_ = true;
  unload();
}

// Clears the selection but leaves the dialog open: ok() then stores all zeros, while closing
// without it brings back the selection found on loading.
void OrdCon::annulla() {
  finestra_.Arrays.Campi_Selezionati[Area_Ordini].clear();
  finestra_.Arrays.Campi_In_Stampa[Area_Ordini].clear();
  for (int n = 0; n < Colonne_Area; ++n) Stampa1(n).setValue(0);
  setStatusText(QString());
}

void OrdCon::onQueryUnload(bool& cancel, platform::UnloadMode mode) {
  (void)cancel;
  (void)mode;
  if (confermato_) return;
  // Closed without "&Ok": the print keeps the columns it had, as the indicator shows them.
  finestra_.Arrays.Campi_In_Stampa[Area_Ordini] = campiInStampa_;
  finestra_.Arrays.Campi_Selezionati[Area_Ordini] = campiSelezionati_;
}

void Apri_OrdCon(QVBISTMA& finestra) {
  {
    OrdCon dialogo(finestra);
    finestra.host().showModal(dialogo);
  }
  // Read after the dialog has closed, so it is either the new flags or the restored ones. The
  // indicator is on when the text is neither empty nor all zeros; a recalled selection that is not
  // made of flags therefore counts as on.
  const QString& spunte = finestra.Arrays.Campi_Selezionati[Area_Ordini];
  output::Mostra_Indicatore(finestra.Vis_Sel(0), !spunte.isEmpty() && spunte.left(Colonne_Area) !=
                                                        QString(spunte.left(Colonne_Area).size(), QLatin1Char('0')));
}

}  // namespace prints::budget
