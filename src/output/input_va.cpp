/*
 * Runs one dialog in five modes, picked in onLoad from the global Modo_Esecuzione and kept in
 * modo_. The caller fills Parametri_Form, and Elenco_Righe for the lists, before loading; the
 * answers go back into the same Parametri_Form, overwriting its inputs, and in the two-step mode
 * also into the global Valore_Lista. conferma sets confermato_ before unloading, so that onUnload
 * leaves the answer alone; closed otherwise, onUnload writes a fallback answer. In value mode the
 * text box and the label are linked: each change of text is echoed into the label.
 */
#include "output/input_va.h"

#include "output/array_stampa.h"
#include "platform/ambiente/ambiente.h"
#include "shell/globali.h"

#include <algorithm>

namespace output {

namespace {

// The number a text begins with, as the suite reads counts and widths out of texts: blanks first,
// a sign, digits; 0 when there are none.
int numeroIniziale(const QString& testo) {
  // "  12abc" gives 12, "-5" gives -5 and "abc" gives 0.
  qsizetype i = 0;
  while (i < testo.size() && testo.at(i) == QLatin1Char(' ')) ++i;
  bool negativo = false;
  if (i < testo.size() && (testo.at(i) == QLatin1Char('-') || testo.at(i) == QLatin1Char('+'))) {
    negativo = testo.at(i) == QLatin1Char('-');
    ++i;
  }
  long long numero = 0;
  // Stops once the number reaches 1000000, so a long run of digits can't overflow the int:
  // "12345678" gives 1234567.
  for (; i < testo.size() && testo.at(i).isDigit() && numero < 1000000; ++i)
    numero = numero * 10 + testo.at(i).digitValue();
  return static_cast<int>(negativo ? -numero : numero);
}

// "|" and every ten characters of the row without blanks, filled to ten, each closed by "|".
QString voceElenco(const QString& riga) {
  // A row of 60 characters gives six columns, 1 + 6 * 11 = 67 characters, in line with the
  // headings set in caricaLista. An empty row gives "|" alone.
  QString voce = QStringLiteral("|");
  for (qsizetype da = 0; da < riga.size(); da += 10)
    voce += riga.mid(da, 10).trimmed().leftJustified(10) + QLatin1Char('|');
  return voce;
}

// Stays as the title in value mode when the area is none of those caricaValore knows.
const QString TitoloProgettato = QStringLiteral("Sostituzione Parametri ");

}  // namespace

// The mode is not read here but in onLoad, so Modo_Esecuzione may still be set after construction.
// `array` is kept by reference and receives the answers, so it has to outlive the dialog.
Input_Va::Input_Va(platform::Ambiente& ambiente, Array_Stampa& array)
    : Form(ambiente.host(), QStringLiteral("Input_Va"), TitoloProgettato),
      ambiente_(ambiente),
      array_(array) {
  // The heading and the entries are columns of ten characters.
  Intestazione.setFixedPitch(true);
  Lista_Righe.setFixedPitch(true);
  CmdOk.setDefault(true);
  CmdOk.onClick = [this] { conferma(); };
  Testo_Input.onChange = [this] { ripetiDigitazione(); };
  Testo_Input.onLostFocus = [this] { completaValore(); };
  Avviso.setVisible(false);
}

void Input_Va::onLoad() {
  const QString modo = shell::globali(ambiente_).Modo_Esecuzione;
  if (modo == QLatin1String("C")) {
    // Set before loading: caricaCartella fills the text box, and with modo_ still at Valore
    // ripetiDigitazione would echo the folder into the label.
    modo_ = Modo::Cartella;
    caricaCartella();
  } else if (modo == QLatin1String("DS")) {
    modo_ = Modo::Servizi;
    caricaLista(0);
  } else if (modo == QLatin1String("DA")) {
    modo_ = Modo::Assenze;
    caricaLista(1);
  } else if (modo == QLatin1String("DAI")) {
    modo_ = Modo::AssenzeIndennita;
    caricaLista(1);
  } else {
    modo_ = Modo::Valore;
    caricaValore();
  }
}

void Input_Va::caricaValore() {
  const auto& pf = array_.Parametri_Form;
  const QString area = shell::globali(ambiente_).Cod_Area;
  if (area == QLatin1String("ALU"))
    setCaption(QStringLiteral("Sostituzione Parametri Alunno ") + pf[3]);
  else if (area == QLatin1String("PER"))
    setCaption(QStringLiteral("Sostituzione Parametri Dipendente ") + pf[3]);
  else if (area == QLatin1String("CNT"))
    setCaption(QStringLiteral("Sostituzione Parametri Variabili"));
  Intestazione.setVisible(false);
  Lista_Righe.setVisible(false);
  Testo_Pre1.setCaption(pf[0]);
  // The width also drives completaValore; a missing or negative one becomes 0, which turns the
  // filling off.
  Testo_Input.setMaxLength(std::max(0, numeroIniziale(pf[1])));
  Modifica.setValue(numeroIniziale(pf[2]) != 0 ? 1 : 0);
}

void Input_Va::caricaCartella() {
  const auto& pf = array_.Parametri_Form;
  setCaption(QStringLiteral("Cartella Destinazione Documenti Alunni"));
  Intestazione.setVisible(false);
  Lista_Righe.setVisible(false);
  Modifica.setVisible(false);
  Testo_Pre1.setCaption(pf[0]);
  Testo_Input.setHint(QStringLiteral("Indicare un nome di percorso valido"));
  Testo_Input.setText(pf[1]);
}

void Input_Va::caricaLista(int colonna) {
  const auto& pf = array_.Parametri_Form;
  if (colonna == 0) {
    setCaption(QStringLiteral("Scelta Servizio da Trattare di ") + pf[3]);
    Testo_Pre1.setCaption(QStringLiteral("Servizio"));
    Intestazione.setCaption(
        QStringLiteral("|Progress. |Sede Serv.|Data Iniz.|Data Fine |Livel.Sti.|Categoria |"));
  } else {
    setCaption(QStringLiteral("Scelta Assenza da Trattare di ") + pf[3]);
    Testo_Pre1.setCaption(QStringLiteral("Assenza"));
    Intestazione.setCaption(
        QStringLiteral("|Data Iniz.|Data Fine |Codice Ass|1°Pe.%Stip|2°Pe.%Stip|3°Pe.%Stip|"));
  }
  Testo_Input.setVisible(false);
  Modifica.setVisible(false);
  const auto& righe = array_.Elenco_Righe[static_cast<std::size_t>(colonna)];
  // Element 0 holds the row count as text and the rows start at 1. The clamp keeps a count larger
  // than the array from reading past its end.
  const int quante = std::clamp(numeroIniziale(righe[0]), 0, static_cast<int>(righe.size()) - 1);
  // Row r becomes entry r - 1, which is why the index given back for row 1 is 0.
  for (int r = 1; r <= quante; ++r) Lista_Righe.addItem(voceElenco(righe[static_cast<std::size_t>(r)]));
  if (Lista_Righe.listCount() > 0) Lista_Righe.setListIndex(0);
}

// Each character typed takes the place of the field's code or "#" in the label, from the field's
// start on; a character taken back gives its "#" back.
void Input_Va::ripetiDigitazione() {
  const QString testo = Testo_Input.text();
  if (modo_ != Modo::Valore) {
    digitato_ = testo;
    return;
  }
  QString etichetta = Testo_Pre1.caption();
  // Counted from 0. With the label "Classe ####" and a start of 7, typing "3B" shows "Classe
  // 3B##"; deleting the B shows "Classe 3###".
  const int inizio = numeroIniziale(array_.Parametri_Form[4]);
  // Runs to the longer of the old and new texts, so that places just deleted are visited too and
  // get their "#" back.
  const qsizetype fino = std::max(testo.size(), digitato_.size());
  for (qsizetype i = 0; i < fino; ++i) {
    const qsizetype posizione = inizio + i;
    // Places outside the label are skipped, so a wrong start or a long value never lengthens it.
    if (posizione < 0 || posizione >= etichetta.size()) continue;
    if (i < testo.size())
      etichetta[posizione] = testo.at(i);
    else if (i < digitato_.size())
      etichetta[posizione] = QLatin1Char('#');
  }
  digitato_ = testo;
  Testo_Pre1.setCaption(etichetta);
}

// A value given fills its whole field.
void Input_Va::completaValore() {
  if (modo_ != Modo::Valore) return;
  const QString testo = Testo_Input.text();
  const int larghezza = Testo_Input.maxLength();
  // An empty value stays empty instead of becoming blanks. A full one returns here, so the second
  // call, from conferma after the focus was lost, changes nothing.
  if (testo.isEmpty() || larghezza <= 0 || testo.size() >= larghezza) return;
  const QString prima = Testo_Pre1.caption();
  Testo_Input.setText(testo.leftJustified(larghezza));
  // The blanks that complete the value are not typing: the label keeps its "#".
  Testo_Pre1.setCaption(prima);
}

void Input_Va::conferma() {
  auto& pf = array_.Parametri_Form;
  switch (modo_) {
    case Modo::Valore:
      // Called here too because OK may be reached without the text box losing the focus first.
      completaValore();
      pf[0] = Testo_Input.text();
      pf[2] = Modifica.isTicked() ? QStringLiteral("1") : QStringLiteral("0");
      break;
    case Modo::Cartella:
      pf[0] = Testo_Input.text();
      pf[2] = QString::number(Modifica.value());
      break;
    case Modo::Servizi:
    case Modo::Assenze: pf[0] = QString::number(Lista_Righe.listIndex()); break;
    // Returns instead of breaking: the first OK of this mode must leave the dialog open, so
    // confermaIndennita confirms and unloads by itself.
    case Modo::AssenzeIndennita: confermaIndennita(); return;
  }
  confermato_ = true;
  unload();
}

void Input_Va::confermaIndennita() {
  auto& pf = array_.Parametri_Form;
  // This global is also the step marker: empty before the first choice, "99" after it, then the
  // text of the second entry. It has to be empty when the dialog opens, or the first OK would be
  // taken for the second.
  QString& valore = shell::globali(ambiente_).Valore_Lista;
  const int scelta = Lista_Righe.listIndex();
  if (valore.isEmpty()) {
    pf[0] = QString::number(scelta);
    valore = QStringLiteral("99");
    Avviso.setCaption(QStringLiteral(
        "Attenzione!!!. Selezionare esclusivamente il periodo, successivo alla astenzione obbligatoria, "
        "coperto da Indennità di Maternità fuori nomina"));
    Avviso.setVisible(true);
    return;
  }
  // pf[0] still holds the first index as text. The same row is refused and "99" stays, so another
  // can be picked at once.
  if (QString::number(scelta) == pf[0]) {
    host().beep();
    host().messageBox(QStringLiteral("Il periodo di ind. di maternità non può coincidere con il periodo di "
                                     "astensione obbligatoria"),
                      platform::mb::Information, caption());
    return;
  }
  // The second choice is given as the entry's text, not its index: choosing rows 1 and 3 leaves
  // "0" in pf[0] and row 3's entry here.
  valore = Lista_Righe.list(scelta);
  confermato_ = true;
  unload();
}

void Input_Va::onUnload() {
  if (confermato_) return;
  auto& pf = array_.Parametri_Form;
  QString& valore = shell::globali(ambiente_).Valore_Lista;
  switch (modo_) {
    case Modo::Valore:
    // Confirming an empty text also gives "", so only confermato() tells the two apart.
    case Modo::Cartella: pf[0].clear(); break;
    case Modo::Servizi:
    case Modo::Assenze: pf[0] = QString::number(Lista_Righe.listIndex()); break;
    // Closed before the first OK, the selected index goes to pf[0] and Valore_Lista is left as it
    // was.
    case Modo::AssenzeIndennita:
      // Halfway through, the first choice stands and no second period was chosen.
      if (valore == QLatin1String("99"))
        valore.clear();
      else
        pf[0] = QString::number(Lista_Righe.listIndex());
      break;
  }
}

}  // namespace output
