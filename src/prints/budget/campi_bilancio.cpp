/*
 * Connects the controls of the budget window to their reactions. collegaCampi installs the key,
 * focus and click handlers, and the longer reactions sit in the methods after it. What the person
 * chooses is stored in Arrays (column lists and widths), in Br (the separator) and in OkVrCam,
 * raised when widths change. While Arrays.Caricamento_In_Corso is 1, the handlers for school,
 * device, column and saved print return at once, so filling the window by code neither reads data
 * nor alters a selection.
 */
#include "output/dispositivo.h"
#include "output/scelta_campi.h"
#include "output/separatore.h"
#include "platform/ambiente/ambiente.h"
#include "prints/budget/ordcon.h"
#include "prints/budget/qvbistma.h"
#include "prints/budget/selezioni_bilancio.h"
#include "shell/codici_campo.h"
#include "shell/numeri.h"
#include "shell/tasti.h"

#include <optional>

namespace prints::budget {

namespace {

const char* const kSuggerimentiFiltro[] = {
    "La parola impostata farà da filtro sulla Descrizione dell'ordine contabile",
    "Codice del Debitore/Creditore da ricercare",
    "Modalità Risc/Pag.:(1=Banca 2=Posta 3=Contanti ecc.)",
    "Finanziato da:AL=Altro ST=Stato Vicolo SN=Stato No Vincolo RE=Regione NN=Null",
    "Organo deliberante:<0001>=Consiglio Ist. <0002>=Giunta esec. <0003>=Dirigente Scolastico",
    "Nota su modalità Pagamento"};

// A width box holds two digits once it is left: "7" is "07", an empty box "00", a longer text its
// last two.
QString dueCifre(const QString& testo) {
  if (testo.isEmpty()) return QStringLiteral("00");
  if (testo.size() == 1) return QStringLiteral("0") + testo;
  return testo.right(2);
}

}  // namespace

void QVBISTMA::collegaCampi() {
  Data_Stampa.onGotFocus = [this] { Data_Stampa.selectAll(); };
  shell::Tasti_Data(ambiente_, Data_Stampa);
  Anno_Sel.onGotFocus = [this] { Anno_Sel.selectAll(); };
  Anno_Sel.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 1); };
  // The accounts are read again whenever the year is left, even if it was not changed.
  Anno_Sel.onLostFocus = [this] {
    setStatusText(QString());
    Leggi_Piano_Conti();
  };
  Scuola_Sel.onClick = [this] {
    if (Arrays.Caricamento_In_Corso == 1) return;
    Leggi_Lista_Progetti();
  };
  for (const int i : Tp.indexes()) {
    Tp(i).onGotFocus = [this, i] { Tp(i).selectAll(); };
    Tp(i).onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 1); };
    Tp(i).onLostFocus = [this] { setStatusText(QString()); };
  }
  Filtro_Su_Descr.onGotFocus = [this] {
    const int voce = Filtro_su.listIndex();
    // The bound 6 is the number of hints in kSuggerimentiFiltro; a new filter kind needs a hint
    // and a higher bound. With nothing chosen the index is negative and the status text stays as
    // it is.
    if (voce >= 0 && voce < 6) setStatusText(QString::fromUtf8(kSuggerimentiFiltro[voce]));
  };
  Filtro_Su_Descr.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 9); };
  Filtro_Su_Descr.onLostFocus = [this] {
    Filtro_Su_Descr.setText(Filtro_Su_Descr.text().trimmed());
    setStatusText(QString());
  };

  // The account levels of the variation rows (income, expense): 1, 2 or 3, or empty for every level.
  for (const int i : {2, 3}) {
    Vis_Sel(i).onGotFocus = [this, i] { Vis_Sel(i).selectAll(); };
    Vis_Sel(i).onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 1); };
    Vis_Sel(i).onLostFocus = [this, i] {
      setStatusText(QString());
      const QString testo = Vis_Sel(i).text().trimmed();
      if (testo.isEmpty()) return;
      const double livello = shell::Valore_Iniziale(testo);
      // A level outside the range sends the person back to the box with the wrong text still in
      // it: "4" is refused, "3" passes.
      if (livello < 1 || livello > 3) Vis_Sel(i).setFocus();
    };
  }

  for (const int i : dstampa.indexes()) dstampa(i).onClick = [this, i] { cambiaDispositivo(i); };
  Sep_Campo.onLostFocus = [this] {
    setStatusText(QString());
    // Br changes only when Lascia_Separatore gives a value; without one the separator in use
    // stays.
    if (const std::optional<QString> separatore = output::Lascia_Separatore(Sep_Campo)) Br = *separatore;
  };

  for (const int n : Stampa1.indexes()) Stampa1(n).onClick = [this, n] { cliccaColonna(n); };
  for (const int n : Lc_A.indexes()) {
    Lc_A(n).onGotFocus = [this, n] { Lc_A(n).selectAll(); };
    Lc_A(n).onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 3); };
    Lc_A(n).onLostFocus = [this, n] { lasciaLarghezza(n); };
  }
  Lc_A_Ok.onClick = [this] {
    // The defaults come as one string with two digits for each column, so column 3 is at positions
    // 6 and 7. Box and number are set together, to keep what is shown equal to what is stored.
    const QString predefinite = Lunghezze_Predefinite(Area_Principale, Test_E_U);
    for (int n = 0; n < Colonne_Area; ++n) {
      Lc_A(n).setText(predefinite.mid(2 * n, 2));
      Arrays.Lunghezze.Lunghezze_Area_1[std::size_t(n)] = predefinite.mid(2 * n, 2).toInt();
    }
    OkVrCam = 1;
  };
  Cmd_Ann.onClick = [this] {
    Arrays.Campi_Selezionati[0].clear();
    Arrays.Campi_In_Stampa[0].clear();
    for (int n = 0; n < Colonne_Area; ++n) Stampa1(n).setValue(0);
  };
  Altri_Dati1.onClick = [this] { Apri_OrdCon(*this); };
  Altri_Dati2.onClick = [this] { apriVariazioni(); };

  Salva_Stampa.onClick = [this] { Salva_Stampa_Click(); };
  Stampa_Sel.onClick = [this] {
    if (Arrays.Caricamento_In_Corso == 1) return;
    Passa_A_Form_La_Selezione(*this, Stampa_Sel.listIndex());
  };
}

void QVBISTMA::Salva_Stampa_Click() {
  prints::budget::Salva_Stampa(*this);
}

void QVBISTMA::cambiaDispositivo(int indice) {
  if (Arrays.Caricamento_In_Corso == 1) return;
  // The button is usable for device 0 alone, while the separator is worked out again for whichever
  // device was clicked.
  scegli.setEnabled(indice == 0);
  Br = output::Separatore_Per_Dispositivo(Sep_Campo, indice);
}

void QVBISTMA::cliccaColonna(int n) {
  if (Arrays.Caricamento_In_Corso == 1) return;
  // A reference, so that Sposta_Codice_Campo changes the stored list of the current area and not a
  // copy.
  QString& lista = Arrays.Campi_In_Stampa[Area_Principale];
  shell::Sposta_Codice_Campo(lista, n, Stampa1(n).value() == 1);
  setStatusText(shell::Testo_Selezioni_Correnti(n, lista));
}

void QVBISTMA::lasciaLarghezza(int n) {
  const QString testo = dueCifre(Lc_A(n).text());
  Lc_A(n).setText(testo);
  // The comparison is made on the two-digit text: a "7" typed over a stored "07" has already
  // become "07" and raises nothing, while "8" becomes "08" and sets the flag. Column 4 is compared
  // with positions 8 and 9.
  if (testo != Arrays.Lunghezze_Campi_Aree[Area_Principale].mid(2 * n, 2)) OkVrCam = 1;
}

void QVBISTMA::apriVariazioni() {
  // The variations are refused while area 0 or area 1 has columns selected; those have to be
  // cleared first.
  if (!Arrays.Campi_In_Stampa[0].isEmpty() || !Arrays.Campi_In_Stampa[1].isEmpty()) {
    host().beep();
    host().messageBox(
        QStringLiteral("Non è consentito impostare delle stampe sulle variazioni di bilancio in "
                       "presenza di selezioni su Impegni & Mandati"),
        platform::mb::Information, caption());
    Stampa1(0).setFocus();
    return;
  }
  // VarBil is a hook that may not be set; the button then does nothing.
  if (!estensioni_.VarBil) return;
  estensioni_.VarBil(*this);
  // Everything is hidden first, then shown again according to what the hook left in Arrays, so
  // that a level from an earlier visit does not stay on screen.
  output::Mostra_Indicatore(Vis_Sel(1), false);
  Vis_Sel(2).setVisible(false);
  Vis_Sel(3).setVisible(false);
  Livello.setVisible(false);
  const QString t = Arrays.Campi_Selezionati[2] + Arrays.Campi_Selezionati[3] + Arrays.Campi_Selezionati[4];
  // A selection made of zeros counts as none. The zeros are as many as the characters really
  // there, up to 21, so a short text such as "000" is compared with "000" and also counts as
  // empty.
  if (!t.isEmpty() && t.left(21) != QString(t.left(21).size(), QLatin1Char('0'))) {
    output::Mostra_Indicatore(Vis_Sel(1), true);
    Livello.setVisible(true);
    // Each level box follows its own list: element 3 decides for box 2 and element 4 for box 3,
    // both by numeric value.
    if (shell::Valore_Iniziale(Arrays.Campi_Selezionati[3]) != 0) Vis_Sel(2).setVisible(true);
    if (shell::Valore_Iniziale(Arrays.Campi_Selezionati[4]) != 0) Vis_Sel(3).setVisible(true);
  }
}

}  // namespace prints::budget
