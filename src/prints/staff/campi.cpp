// Entry rules of the window's fields: what they let through while typed, and what they convert and
// check when left.

#include "platform/ambiente/ambiente.h"
#include "platform/text/italian.h"
#include "prints/staff/qvdistdi.h"
#include "prints/staff/valori.h"
#include "shell/codici_campo.h"
#include "shell/date.h"
#include "shell/tasti.h"

namespace prints::staff {

namespace {

const QString kCasellaDataVuota = QStringLiteral("00/00/0000");
// Sorts below every real date written as yyyymmdd, so "greater than this" serves as the test for a
// date being set.
const QString kCifreDataVuota = QStringLiteral("00000000");

// The text of a period field as a date "dd/mm/yyyy" when it reads as one (blanks around the
// pieces allowed, a two-digit year taken as the host reads it); nothing otherwise.
std::optional<QString> comeData(const QString& testo) {
  const QStringList pezzi = testo.split(QLatin1Char('/'));
  if (pezzi.size() != 3) return std::nullopt;
  std::array<int, 3> numeri{};
  // Anno_Valido is used here simply to read a number, for day and month as well as year.
  for (int i = 0; i < 3; ++i) {
    const QString p = pezzi.at(i).trimmed();
    if (!Anno_Valido(p, &numeri[std::size_t(i)])) return std::nullopt;
  }
  int anno = numeri[2];
  const int cifreAnno = int(pezzi.at(2).trimmed().size());
  // One or two digits: 29 becomes 2029, 30 becomes 1930. Longer years are taken as typed.
  if (cifreAnno <= 2) anno += anno < 30 ? 2000 : 1900;
  const QDate data(anno, numeri[1], numeri[0]);
  // Also refuses days that do not exist, such as 31/02/2024.
  if (!data.isValid()) return std::nullopt;
  return platform::text::formatDate(data);
}

// From the box form to the stored form: "05/03/2024" becomes "20240305", and the empty box becomes
// eight zeros.
QString cifreDataCasella(const QString& testoCampo) {
  return testoCampo == kCasellaDataVuota ? kCifreDataVuota : shell::RovesciaData(testoCampo);
}

}  // namespace

void QVDISTDI::collegaCampi() {
  const auto filtroData = [this](platform::DateBox& campo) {
    campo.onGotFocus = [&campo] { campo.selectAll(); };
    shell::Tasti_Data(ambiente_, campo);
  };
  for (platform::DateBox* campo : {&Data_Stampa, &Da_Data, &A_Data, &Da_Data_N, &A_Data_N})
    filtroData(*campo);
  Da_Data.onLostFocus = [this] { lasciaPeriodo(Da_Data); };
  A_Data.onLostFocus = [this] { lasciaPeriodo(A_Data); };
  // Bounds of a birth date: a day, month or year may be left out.
  Da_Data_N.setAcceptsPartialDate(true);
  A_Data_N.setAcceptsPartialDate(true);
  Da_Data_N.onLostFocus = [this] { lasciaNascita(Da_Data_N); };
  A_Data_N.onLostFocus = [this] { lasciaNascita(A_Data_N); };

  Anno_Sc1.onGotFocus = [this] { Anno_Sc1.selectAll(); };
  Anno_Sc1.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 1); };
  Anno_Sc1.onLostFocus = [this] { Scelta_Anno(); };

  Cod_In.onGotFocus = [this] { Cod_In.selectAll(); };
  Cod_In.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 0); };
  Cod_In.onLostFocus = [this] { lasciaCodIn(); };
  Cod_Fi.onGotFocus = [this] { Cod_Fi.selectAll(); };
  Cod_Fi.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 0); };
  Cod_Fi.onLostFocus = [this] { lasciaCodFi(); };

  Intesta_Stampa.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 9); };
  for (const int i : LR.indexes()) LR(i).onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 0); };

  for (const int i : Tp_st.indexes()) Tp_st(i).onClick = [this, i] { cliccaTpSt(i); };

  // Excluding the appointment type needs a type to exclude, so with no choice or with entry 0 the
  // box is cleared and disabled.
  Tipo_Nomina_Sel.onLostFocus = [this] {
    if (Tipo_Nomina_Sel.listIndex() <= 0 || Tipo_Nomina_Sel.text().isEmpty()) {
      Escludi_Tp_No.setValue(0);
      Escludi_Tp_No.setEnabled(false);
    } else {
      Escludi_Tp_No.setEnabled(true);
    }
  };

  for (const int i : Da_Anagrafico.indexes()) {
    Da_Anagrafico(i).onClick = [this, i] {
      // Clicks raised while a saved selection is being loaded must not change the list of fields.
      if (Arrays.Caricamento_In_Corso == 1) return;
      aggiornaCampoAnagrafico(i, true);
    };
    Da_Anagrafico(i).onLostFocus = [this, i] { aggiornaCampoAnagrafico(i, false); };
  }
}

// Normalises the date, stores it and passes the period on to the saved selections; the order of
// the two dates is checked afterwards, and only on leaving the end date. Text that does not read
// as a date stays as typed.
void QVDISTDI::lasciaPeriodo(platform::DateBox& campo) {
  if (const std::optional<QString> data = comeData(campo.text())) campo.setText(*data);
  const QString valore = cifreDataCasella(campo.text());
  (&campo == &Da_Data ? Data_Dal : Data_Al) = valore;
  periodoAiDialoghi();
  if (&campo == &Da_Data) return;
  // An empty end date is eight zeros and so counts as earlier than any start: a start alone brings
  // the message when A_Data is left. Equal dates pass.
  if (Data_Dal > kCifreDataVuota && Data_Al < Data_Dal) {
    host().beep();
    host().messageBox(QStringLiteral("La Data Finale deve essere superiore alla data Iniziale"),
                      platform::mb::Information, caption());
    A_Data.setFocus();
  }
}

void QVDISTDI::periodoDalDialogo(int area) {
  // The period frame is there for the services and absences, whichever way they were chosen.
  Frm_Periodo.setEnabled(Vis_Sel(0).text() == QLatin1String("Si") ||
                         Vis_Sel(1).text() == QLatin1String("Si"));
  const QString& selezione = Arrays.Selezioni_Stampa[std::size_t(area)];
  // An area with no fields chosen, or a selection too short to hold both dates, leaves the
  // window's period as it is.
  if (Arrays.Campi_Selezionati[std::size_t(area)].isEmpty() || selezione.size() < 16) return;
  const auto mostra = [](platform::DateBox& campo, QString& valore, const QString& cifre) {
    valore = cifre;
    // The stored value is kept as it came, even when it holds something other than digits; the box
    // then shows the empty date. "20240901" is shown as "01/09/2024".
    const bool data = cifre != kCifreDataVuota &&
                      std::all_of(cifre.begin(), cifre.end(), [](QChar c) { return c.isDigit(); });
    campo.setText(data ? cifre.mid(6, 2) + QLatin1Char('/') + cifre.mid(4, 2) + QLatin1Char('/') +
                             cifre.left(4)
                       : kCasellaDataVuota);
  };
  mostra(Da_Data, Data_Dal, selezione.mid(0, 8));
  mostra(A_Data, Data_Al, selezione.mid(8, 8));
}

void QVDISTDI::periodoAiDialoghi() {
  // Zeros are put in front and the last eight characters kept, so a blank date becomes "00000000"
  // and the period is always 16 characters long.
  const QString periodo =
      (kCifreDataVuota + Data_Dal.trimmed()).right(8) + (kCifreDataVuota + Data_Al.trimmed()).right(8);
  for (const int area : {Area_Servizi, Area_Assenze}) {
    QString& selezione = Arrays.Selezioni_Stampa[std::size_t(area)];
    // Overwrites the first 16 characters in place, so the filters and options after them keep
    // their positions. An area with no saved selection is left empty.
    if (selezione.size() >= 16) selezione.replace(0, 16, periodo);
  }
}

void QVDISTDI::lasciaNascita(platform::DateBox& campo) {
  QString testo = campo.text();
  // A part left out becomes zeros, as in "00/05/1970". The text is not passed through comeData,
  // which would refuse a zero day or month.
  testo.replace(QLatin1Char(' '), QLatin1Char('0'));
  campo.setText(testo);
  const QString valore = cifreDataCasella(campo.text());
  if (&campo == &Da_Data_N) {
    Data_Nascita_Dal = valore;
    return;
  }
  Data_Nascita_Al = valore;
  if (Data_Nascita_Dal > kCifreDataVuota && Data_Nascita_Al < Data_Nascita_Dal) {
    host().beep();
    host().messageBox(QStringLiteral("La Data Finale deve essere superiore alla data Iniziale"),
                      platform::mb::Information, caption());
    A_Data_N.setFocus();
  }
}

void QVDISTDI::lasciaCodIn() {
  QString testo = Cod_In.text().toUpper();
  while (testo.endsWith(QLatin1Char(' '))) testo.chop(1);
  // A number typed there is a staff number: eight digits, zero-filled.
  if (Valore_Iniziale(testo) != 0) testo = (kCifreDataVuota + testo).right(8);
  Cod_In.setText(testo);
}

// Capitals and trailing blanks are treated as in lasciaCodIn, but a number is not zero-filled
// here.
void QVDISTDI::lasciaCodFi() {
  QString testo = Cod_Fi.text().toUpper();
  while (testo.endsWith(QLatin1Char(' '))) testo.chop(1);
  Cod_Fi.setText(testo);
}

void QVDISTDI::cliccaTpSt(int indice) {
  if (Anno_Sc1.text() == QLatin1String("9999")) {
    // Scelta_P counts from 1 while the option index starts at 0. With every year chosen the
    // service lists stay off whichever option is clicked.
    Scelta_P = indice + 1;
    Scuola(0);
    Qualifica(0);
    Tipo_Nomina(0);
    return;
  }
  // A click that leaves the option unset changes nothing.
  if (!Tp_st(indice).value()) return;
  Scelta_P = indice + 1;
  // Staff outside the school's own personnel are filtered by none of the service lists.
  const int abilita = indice == 3 ? 0 : 1;
  Scuola(abilita);
  Qualifica(abilita);
  Tipo_Nomina(abilita);
}

void QVDISTDI::aggiornaCampoAnagrafico(int codice, bool mostraSelezioni) {
  QString& campi = Arrays.Campi_In_Stampa[Area_Anagrafico];
  const bool spuntato = Da_Anagrafico(codice).isTicked();
  // The list is updated first, so that the status text below describes the new order of fields.
  shell::Sposta_Codice_Campo(campi, codice, spuntato);
  if (mostraSelezioni) setStatusText(shell::Testo_Selezioni_Correnti(codice, campi));
  // Codes 27 to 31 have a heading typed by the user in LR 0 to 4, so code 29 uses LR(2). Unticking
  // the field erases its heading.
  if (codice >= 27 && codice <= 31) {
    platform::TextBox& intestazione = LR(codice - 27);
    if (!spuntato) intestazione.setText(QString());
    intestazione.setEnabled(spuntato);
  }
}

void QVDISTDI::Scuola(int abilita) {
  for (platform::ComboBox* lista : {&Scuola_Sel, &Ord_Sel}) {
    if (abilita == 0) {
      // The choice is removed before disabling, so that no filter remains in a list the user
      // cannot reach. Enabling again does not bring the old choice back.
      lista->setListIndex(-1);
      lista->setEnabled(false);
    } else {
      lista->setEnabled(true);
    }
  }
}

void QVDISTDI::Qualifica(int abilita) {
  if (abilita == 0) {
    Qualifica_Sel.setListIndex(-1);
    Qualifica_Sel.setEnabled(false);
  } else {
    Qualifica_Sel.setEnabled(true);
  }
}

void QVDISTDI::Tipo_Nomina(int abilita) {
  if (abilita == 0) {
    Tipo_Nomina_Sel.setListIndex(-1);
    Tipo_Nomina_Sel.setEnabled(false);
  } else {
    Tipo_Nomina_Sel.setEnabled(true);
  }
}

}  // namespace prints::staff
