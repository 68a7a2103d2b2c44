/*
 * Lets the user edit the printed width of each field in four areas and the parameters of the TFR
 * export. Loading copies the shared print arrays into the boxes; confirming writes the boxes back
 * to the arrays and then to the shared settings file. Several export parameters are packed into
 * one fixed-width string, so loading and confirming must use the same slice widths. The default
 * buttons work on one area at a time.
 */
#include "prints/staff/par_st_di.h"

#include "output/lunghezze.h"
#include "output/scelta_campi.h"
#include "platform/ambiente/ambiente.h"
#include "prints/staff/assenze_dlg.h"
#include "prints/staff/contabi_dlg.h"
#include "prints/staff/definizioni_staff.h"
#include "prints/staff/servizi_dlg.h"
#include "prints/staff/valori.h"
#include "shell/globali.h"
#include "shell/impostazioni.h"
#include "shell/messaggi.h"
#include "shell/tasti.h"

namespace prints::staff {

namespace {

// The last box of each width frame whose GotFocus empties the status panel.
constexpr std::array<int, 4> kUltimoConPannello = {27, 18, 19, 19};

// Pads with blanks or cuts to exactly the given length: with length 3, "AB" becomes "AB " and
// "ABCD" becomes "ABC".
QString fisso(const QString& testo, int lunghezza) {
  return (testo + QString(lunghezza, QLatin1Char(' '))).left(lunghezza);
}

// A value as it is written to the settings file. The profile functions drop the blanks around a
// value when they read it, so a fixed-width value that starts with a blank (an emptied first file
// name, an emptied date) would come back shifted to the left; between quotes, which they remove,
// it comes back whole.
QString perIni(const QString& valore) {
  // A value of blanks only needs no quotes, since losing its blanks leaves it just as empty.
  if (valore.startsWith(QLatin1Char(' ')) && !valore.trimmed().isEmpty())
    return QLatin1Char('"') + valore + QLatin1Char('"');
  return valore;
}

}  // namespace

ParStDi::ParStDi(platform::Ambiente& ambiente, output::Array_Stampa& arrays,
                 const QStringList& didascalieAnagrafico)
    : Dialogo_Larghezze(ambiente.host(), QStringLiteral("ParStDi"),
                        QStringLiteral("Lunghezza Campi in stampa")),
      ambiente_(ambiente),
      arrays_(arrays),
      aree_{&Lc_A, &Lc_F, &Lc_C, &Lc_I} {
  // The order must match aree_: personal data, services, absences, accounting. The same index also
  // selects the area in arrays_.Lunghezze, so a swap would put hints and widths on the wrong
  // boxes.
  const std::array<const QStringList*, 4> didascalie = {&didascalieAnagrafico, &Didascalie_Servizi(),
                                                        &Didascalie_Assenze(), &Didascalie_Contabili()};
  for (std::size_t k = 0; k < aree_.size(); ++k)
    for (const int i : aree_[k]->indexes()) (*aree_[k])(i).setHint(didascalie[k]->value(i));
  collega();
}

// Builds the 15 parameter boxes: 0 is the path, 1 to 4 are 20-character names, 5 to 12 appointment
// codes, 13 the last export date, 14 a closing text. The codes fill rows of four: box 7 goes to
// row 2, column 3, and box 9 to row 3, column 1.
platform::ControlArray<platform::TextField> ParStDi::caselleExport() {
  platform::ControlArray<platform::TextField> caselle;
  for (int i = 0; i <= 14; ++i) {
    platform::ControlSpec spec{.name = QStringLiteral("Par_Exp"), .index = i, .frame = &Frm_Export};
    spec.statusHint = QString();
    if (i == 0)
      spec.grid = {.row = 0, .column = 1, .columnSpan = 4, .width = 60};
    else if (i <= 4)
      spec.grid = {.row = 1, .column = i, .width = 20};
    else if (i <= 12)
      spec.grid = {.row = 2 + (i - 5) / 4, .column = 1 + (i - 5) % 4, .width = 4};
    else
      spec.grid = {.row = i - 9, .column = 1, .width = 12};
    // The date needs a masked box, which is why the array holds the common base type TextField.
    if (i == 13)
      caselle.add(add<platform::DateBox>(spec));
    else
      caselle.add(add<platform::TextBox>(spec));
  }
  return caselle;
}

void ParStDi::collega() {
  for (std::size_t k = 0; k < aree_.size(); ++k) {
    for (const int i : aree_[k]->indexes()) {
      platform::TextBox& casella = (*aree_[k])(i);
      casella.setMaxLength(2);
      // Worked out here and captured by value, so each box keeps its own answer; boxes above the
      // limit leave the status panel as it is.
      const bool svuota = i <= kUltimoConPannello[k];
      casella.onGotFocus = [this, &casella, svuota] {
        casella.selectAll();
        if (svuota) setStatusText(QString());
      };
      casella.onKeyPress = Tasto_Larghezza;
      casella.onLostFocus = [&casella] { casella.setText(Testo_Larghezza(casella.text())); };
    }
  }
  Lc_A_Ok.onClick = [this] { predefiniti(0); };
  Lc_F_OK.onClick = [this] { predefiniti(1); };
  Lc_C_OK.onClick = [this] { predefiniti(2); };
  Lc_I_Ok.onClick = [this] { predefiniti(3); };

  for (const int i : Par_Exp.indexes()) {
    platform::TextField& casella = Par_Exp(i);
    if (i == 13) {
      // The date of the last export is a date field like every other: "d" gives today's date.
      casella.onGotFocus = [&casella] { casella.selectAll(); };
      shell::Tasti_Data(ambiente_, casella);
      continue;
    }
    casella.onGotFocus = [&casella] {
      casella.setText(casella.text().trimmed());
      casella.selectAll();
    };
    casella.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 0); };
    casella.onLostFocus = [this, i] { lasciaParametro(i); };
  }
  CmdOk.onClick = [this] { conferma(); };
}

void ParStDi::onLoad() {
  for (std::size_t k = 0; k < aree_.size(); ++k) Mostra_Larghezze(*aree_[k], arrays_.Lunghezze.area(int(k)));
  const auto& p = arrays_.Parametri_Form;
  Par_Exp(0).setText(p[0]);
  // The slices are those conferma packs, 20 characters for names and 3 for codes. The size test
  // keeps a short or empty string from being read past its end: 80 characters fill all four name
  // boxes, none leaves them untouched.
  for (int n = 0; n < 4 && n < p[1].size() / 20; ++n) Par_Exp(1 + n).setText(p[1].mid(20 * n, 20).trimmed());
  for (int n = 0; n < 8 && n < p[2].size() / 3; ++n) Par_Exp(5 + n).setText(p[2].mid(3 * n, 3).trimmed());
  // The first ten characters are the date, the rest belongs to box 14.
  Par_Exp(13).setText(platform::DateBox::maskedText(p[4].left(10)));
  Par_Exp(14).setText(p[4].mid(10));
}

void ParStDi::predefiniti(int area) {
  Applica_Predefinite(Lunghezze_Predefinite()[std::size_t(area)], *aree_[std::size_t(area)],
                      arrays_.Lunghezze.area(area));
}

// Tidies a parameter when its box loses the focus: lower case for box 14, upper case for the
// others. The path is given a closing backslash, so "C:\EXP" becomes "C:\EXP\".
void ParStDi::lasciaParametro(int i) {
  platform::TextField& casella = Par_Exp(i);
  casella.setText(i == 14 ? casella.text().toLower() : casella.text().toUpper());
  if (i == 0 && !casella.text().trimmed().endsWith(QLatin1Char('\\')))
    casella.setText(casella.text().trimmed() + QLatin1Char('\\'));
  // Only boxes 5 to 12 hold appointment codes that are looked up in the table.
  if (i < 5 || i > 12) return;
  if (casella.text().trimmed().isEmpty()) {
    setStatusText(QString());
    return;
  }
  QString descrizione;
  Leggi_Id_Nomina(casella.text().trimmed(), descrizione);
  setStatusText(descrizione);
  // An empty description means the code was not accepted. The box is emptied before it takes the
  // focus back, so the user can then leave it blank without another lookup.
  if (descrizione.isEmpty()) {
    casella.setText(QString());
    casella.setFocus();
  }
}

void ParStDi::Leggi_Id_Nomina(const QString& Codice, QString& Descrizione) {
  // Cleared first, so that an unknown code and a failed query both reach the caller as an empty
  // description.
  Descrizione.clear();
  platform::db::Recordset tipo;
  try {
    tipo = ambiente_.connessione().query(QStringLiteral("SELECT * FROM tb_per_tnom WHERE fs_tnom_id = ?"),
                                         {Codice});
    if (tipo.eof())
      host().messageBox(QStringLiteral("Il codice digitato non esiste ") + shell::ACapo,
                        platform::mb::Critical);
    else
      Descrizione = tipo.text(QStringLiteral("fs_tnom_desc"));
  } catch (const platform::Errore& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Id_Tipo_Nomina"), e);
  }
  if (tipo.isOpen()) tipo.close();
}

void ParStDi::conferma() {
  for (std::size_t k = 0; k < aree_.size(); ++k) {
    QString& stringa = arrays_.Lunghezze_Campi_Aree[k];
    stringa.clear();
    const std::span<int> larghezze = arrays_.Lunghezze.area(int(k));
    for (const int i : aree_[k]->indexes()) {
      // The number and the stored text come from the same normalised string, so the widths in use
      // and those written to the file agree.
      const QString testo = Testo_Larghezza((*aree_[k])(i).text());
      larghezze[std::size_t(i)] = int(Valore_Iniziale(testo));
      stringa += testo;
    }
  }
  // The fifth area has no boxes in this dialog; its string is emptied before the whole array is
  // written.
  arrays_.Lunghezze_Campi_Aree[4].clear();
  const QString file = shell::File_Ini_Condiviso(ambiente_);
  output::Scrive_Lunghezze_Campi(ambiente_, file, Sezione_Lunghezze_Dipendenti,
                                 output::Chiavi_Lunghezze_Dipendenti(), arrays_.Lunghezze_Campi_Aree);

  auto& p = arrays_.Parametri_Form;
  const QStringList& chiavi = Chiavi_Parametri_TFR();
  p[0] = Par_Exp(0).text();
  p[1].clear();
  // Fixed widths keep each value in its place even when an earlier box is empty, which is what
  // onLoad relies on.
  for (int i = 1; i <= 4; ++i) p[1] += fisso(Par_Exp(i).text(), 20);
  p[2].clear();
  for (int i = 5; i <= 12; ++i) p[2] += fisso(Par_Exp(i).text(), 3);
  p[4] = fisso(Par_Exp(13).text(), 10) + fisso(Par_Exp(14).text(), 10);
  // Element 3 is left out because no box here edits it, so its value in the file is not touched.
  for (const std::size_t k : {0, 1, 2, 4})
    shell::Scrive_Ini(ambiente_, Sezione_Parametri_TFR, chiavi.at(qsizetype(k)), perIni(p[k]), file);
  unload();
}

}  // namespace prints::staff
