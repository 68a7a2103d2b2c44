/*
 * Runs the dialog that edits one year's unemployment parameters. Loading reads the stored values
 * into the boxes. Leaving a box normalises its text and, for codes that have a description table,
 * looks the description up; when none comes back, the box is emptied and takes the focus again.
 * Closing gathers the boxes into one Valori_Dialogo and writes it to the shared ini file, the
 * year's section before the ministry's. Values without a box travel from load to close in a field,
 * so that rewriting the section keeps them.
 */
#include "payroll/unemployment/par_st_ds.h"

#include "output/memo_letture.h"
#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "shell/globali.h"
#include "shell/impostazioni.h"
#include "shell/messaggi.h"
#include "shell/numeri.h"
#include "shell/tasti.h"

namespace payroll::unemployment {

namespace {

// The first column of the first row of `tabella` whose `chiave` is `codice`; nullopt when there is
// no such row.
std::optional<QString> leggiDescrizioneParametro(platform::Ambiente& ambiente, const QString& tabella,
                                                 const QString& chiave, const QString& colonna,
                                                 const QString& codice) {
  const output::Lettura_Codice letto =
      output::memo_letture(ambiente).leggi(ambiente.connessione(), tabella, {chiave}, {codice}, {colonna});
  // A missing row arrives as an error number in the result, not as an exception, so it is tested
  // before the text is taken. Returning nullopt keeps "no such row" apart from a row whose
  // description is empty.
  if (letto.numeroErrore(0) == 3021) return std::nullopt;
  return letto.testo(0);
}

}  // namespace

// The title can still read `anno` because the base class is initialised before anno_, which moves
// the text away.
ParStDs::ParStDs(platform::Ambiente& ambiente, QString anno, QString codiciLetti)
    : Form(ambiente.host(), QStringLiteral("ParStDs"), QStringLiteral("Parametri Anno ") + anno),
      ambiente_(ambiente),
      anno_(std::move(anno)),
      codiciLetti_(std::move(codiciLetti)) {
  for (int i : Tot_Ass.indexes()) Tot_Ass(i).setMaxLength(10);
  for (int i : Dati_INPS.indexes()) Dati_INPS(i).setMaxLength(20);
  for (int i : So_Dt_I.indexes()) {
    So_Dt_I(i).setMaxLength(5);
    So_Dt_F(i).setMaxLength(5);
  }
  for (int i : Cod_Comp.indexes()) Cod_Comp(i).setMaxLength(4);
  Cod_Ist.setMaxLength(4);
  for (int i : Cod_Str.indexes()) Cod_Str(i).setMaxLength(4);
  // The four limits are taken by position from Lunghezze_Mef, so its order must stay the one used
  // here.
  Posizione_Inps_Mef.setMaxLength(Lunghezze_Mef[0]);
  Cod_Fis_Mef.setMaxLength(Lunghezze_Mef[1]);
  Sede_Inps_Mef.setMaxLength(Lunghezze_Mef[2]);
  Ufficio_Pagatore_Mef.setMaxLength(Lunghezze_Mef[3]);
  CmdOk.setDefault(true);
  // Nothing is saved in this handler: unloading already writes the file, and a save here would
  // write it twice.
  CmdOk.onClick = [this] { unload(); };
  collegaCampi();
}

void ParStDs::collegaCampi() {
  // The inner handler outlives this function, so it copies `rifila`; `casella` may stay a
  // reference because it names the form's own box. Selecting the whole text lets the first key
  // typed replace it.
  const auto entrata = [](platform::TextBox& casella, bool rifila) {
    casella.onGotFocus = [&casella, rifila] {
      if (rifila) casella.setText(casella.text().trimmed());
      casella.selectAll();
    };
  };
  for (int i : Tot_Ass.indexes()) {
    entrata(Tot_Ass(i), true);
    Tot_Ass(i).onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 0); };
    // The index is captured by value, since the loop variable is gone by the time the box loses
    // the focus.
    Tot_Ass(i).onLostFocus = [this, i] { lasciaAssenza(i); };
  }
  for (int i : Dati_INPS.indexes()) {
    entrata(Dati_INPS(i), true);
    Dati_INPS(i).onLostFocus = [this, i] { Dati_INPS(i).setText(Dati_INPS(i).text().toUpper()); };
  }
  for (int i : So_Dt_I.indexes()) {
    entrata(So_Dt_I(i), true);
    entrata(So_Dt_F(i), true);
    So_Dt_I(i).onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 8); };
    So_Dt_F(i).onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 8); };
    So_Dt_I(i).onLostFocus = [this, i] { lasciaData(i, false); };
    So_Dt_F(i).onLostFocus = [this, i] { lasciaData(i, true); };
  }
  for (int i : Cod_Comp.indexes()) {
    entrata(Cod_Comp(i), false);
    Cod_Comp(i).onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 1); };
    Cod_Comp(i).onLostFocus = [this, i] { lasciaVoce(i); };
  }
  entrata(Cod_Ist, false);
  Cod_Ist.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 1); };
  // This code is only brought to the common format; unlike the pay item and structure codes it is
  // not looked up.
  Cod_Ist.onLostFocus = [this] { Cod_Ist.setText(Codice_Quattro(Cod_Ist.text())); };
  for (int i : Cod_Str.indexes()) {
    entrata(Cod_Str(i), false);
    Cod_Str(i).onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 1); };
    Cod_Str(i).onLostFocus = [this, i] { lasciaStruttura(i); };
  }
  for (platform::TextBox* casella : {&Posizione_Inps_Mef, &Cod_Fis_Mef, &Sede_Inps_Mef, &Ufficio_Pagatore_Mef}) {
    entrata(*casella, false);
    // The pointer is copied into the handler, so each box keeps its own target after the loop has
    // moved on.
    casella->onLostFocus = [casella] { casella->setText(casella->text().toUpper()); };
  }
}

void ParStDs::onLoad() {
  const QString file = shell::File_Ini_Condiviso(ambiente_);
  Valori_Dialogo v;
  try {
    v = Leggi_Valori_Dialogo(file, anno_, codiciLetti_);
  } catch (const platform::Errore& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Parametri_Anno"), e);
    // After a failed read the values are built from no texts, so mostraValori still gets a
    // complete structure and the dialog opens.
    v = Valori_Da_Testi({}, {});
  }
  mostraValori(v);
}

void ParStDs::mostraValori(const Valori_Dialogo& v) {
  // The notes have no box; they are put aside here so that valori() can hand them back on closing.
  note_ = v.Note_Disocc;
  for (int i : Tot_Ass.indexes()) Tot_Ass(i).setText(v.Tot_Ass[i]);
  for (int riga = 0; riga < 9; ++riga) {
    // A row has three codes but one description, and on loading the first code supplies it: row 2
    // reads box 6.
    const QString primo = v.Tot_Ass[riga * 3].trimmed();
    Des_Ass(riga).setCaption(primo.isEmpty() ? QString() : Leggi_Id_Tipo_Tot_Assenze(primo));
  }
  for (int i : Dati_INPS.indexes()) Dati_INPS(i).setText(v.Dati_INPS[i]);
  for (int i : So_Dt_I.indexes()) {
    So_Dt_I(i).setText(v.So_Dt_I[i]);
    So_Dt_F(i).setText(v.So_Dt_F[i]);
  }
  for (int i : Cod_Comp.indexes()) {
    Cod_Comp(i).setText(v.Cod_Comp[i]);
    // Codes without a positive number are not looked up, which spares the user a "not found"
    // message for unused boxes. Box 10 holds a paying body, not a pay item, and so has its own
    // table.
    if (shell::Valore_Iniziale(v.Cod_Comp[i]) > 0)
      Des_Voved(i).setCaption(i == 10 ? Leggi_Id_Ente_Pagante(v.Cod_Comp[i]) : Leggi_Id_Voce_Retrib(v.Cod_Comp[i]));
  }
  Cod_Ist.setText(v.Cod_Ist);
  // Des_Str is not filled here: one label serves all the structure boxes, and it gets its text
  // when one of them is left.
  for (int i : Cod_Str.indexes()) Cod_Str(i).setText(v.Cod_Str[i]);
  Posizione_Inps_Mef.setText(v.Mef.Posizione_Inps_Mef);
  Cod_Fis_Mef.setText(v.Mef.Cod_Fis_Mef);
  Sede_Inps_Mef.setText(v.Mef.Sede_Inps_Mef);
  Ufficio_Pagatore_Mef.setText(v.Mef.Ufficio_Pagatore_Mef);
}

Valori_Dialogo ParStDs::valori() const {
  Valori_Dialogo v;
  // The literal counts in this method must match the array bounds in the header: boxes 0 to 26
  // make 27. A box added there but not here would be shown and never saved.
  for (int i = 0; i < 27; ++i) v.Tot_Ass[i] = Tot_Ass(i).text();
  for (int i = 0; i < 4; ++i) v.Dati_INPS[i] = Dati_INPS(i).text();
  for (int i = 0; i < 9; ++i) {
    v.So_Dt_I[i] = So_Dt_I(i).text();
    v.So_Dt_F[i] = So_Dt_F(i).text();
  }
  for (int i = 0; i < 11; ++i) v.Cod_Comp[i] = Cod_Comp(i).text();
  v.Cod_Ist = Cod_Ist.text();
  for (int i = 0; i < 13; ++i) v.Cod_Str[i] = Cod_Str(i).text();
  v.Note_Disocc = note_;
  v.Mef = Dati_Mef{Posizione_Inps_Mef.text(), Cod_Fis_Mef.text(), Sede_Inps_Mef.text(), Ufficio_Pagatore_Mef.text()};
  return v;
}

void ParStDs::onUnload() {
  const QString file = shell::File_Ini_Condiviso(ambiente_);
  const Valori_Dialogo v = valori();
  // The && stops at the first failure: if the year's section cannot be written, the ministry's is
  // not attempted, and scritto_ is true only when both succeeded.
  scritto_ = shell::Scrive_Ini_Chiavi(ambiente_, Sezione_Anno(anno_), Chiavi_Anno(v), file) &&
             shell::Scrive_Ini_Chiavi(ambiente_, QLatin1String(Sezione_Mef), Chiavi_Mef(v.Mef), file);
  // Set whatever the outcome of the writes, so these texts count as written only when scritto_ is
  // true.
  valoriScritti_ = Testi_Da_Valori(v);
}

void ParStDs::lasciaAssenza(int i) {
  platform::TextBox& casella = Tot_Ass(i);
  casella.setText(casella.text().toUpper());
  // Integer division gives the row: boxes 6, 7 and 8 all yield 2.
  const int riga = i / 3;
  // Blank boxes leave before the duplicate check; otherwise any two unused boxes would be reported
  // as a repeated code.
  if (casella.text().trimmed().isEmpty()) {
    Des_Ass(riga).setCaption(QString());
    return;
  }
  // The search covers all the rows, because a code may belong to one absence kind only. The box
  // itself is skipped, or it would always match.
  for (int j : Tot_Ass.indexes()) {
    if (j == i || Tot_Ass(j).text() != casella.text()) continue;
    host().messageBox(QStringLiteral("Il codice è già presente nella lista"), platform::mb::Critical);
    casella.setText(QString());
    casella.setFocus();
    return;
  }
  const QString descrizione = Leggi_Id_Tipo_Tot_Assenze(casella.text().trimmed());
  // The row's description follows the box left last, replacing the one shown on loading.
  Des_Ass(riga).setCaption(descrizione);
  if (descrizione.isEmpty()) {
    casella.setText(QString());
    casella.setFocus();
  }
}

void ParStDs::lasciaVoce(int i) {
  platform::TextBox& casella = Cod_Comp(i);
  casella.setText(Codice_Quattro(casella.text()));
  // Zero or less means "no code": the description is cleared and the user may move on without a
  // message.
  if (shell::Valore_Iniziale(casella.text()) <= 0) {
    Des_Voved(i).setCaption(QString());
    return;
  }
  const QString descrizione = i == 10 ? Leggi_Id_Ente_Pagante(casella.text()) : Leggi_Id_Voce_Retrib(casella.text());
  Des_Voved(i).setCaption(descrizione);
  // Reached with an empty text both for an unknown code and for a failed read; the lookup has
  // already told the user, so the box is just emptied.
  if (descrizione.isEmpty()) {
    casella.setText(QString());
    casella.setFocus();
  }
}

void ParStDs::lasciaStruttura(int i) {
  platform::TextBox& casella = Cod_Str(i);
  casella.setText(Codice_Quattro(casella.text()));
  if (shell::Valore_Iniziale(casella.text()) <= 0) {
    Des_Str.setCaption(QString());
    return;
  }
  const QString descrizione = Leggi_Id_Struttura_Retrib(casella.text());
  // The label shows the structure of the box left last, whichever of the thirteen it was.
  Des_Str.setCaption(descrizione);
  if (descrizione.isEmpty()) {
    casella.setText(QString());
    casella.setFocus();
  }
}

void ParStDs::lasciaData(int i, bool fine) {
  platform::TextBox& casella = fine ? So_Dt_F(i) : So_Dt_I(i);
  // An end date is passed together with its start date, while a start date is passed alone.
  // Leaving the start box does not check the end date again.
  const QString data = Data_Sospensione(casella.text(), fine ? So_Dt_I(i).text() : QString());
  // Only a null string means rejected. An empty but non-null result goes through to the box, so
  // isEmpty() would be the wrong test here.
  if (data.isNull()) {
    casella.setText(QString());
    casella.setFocus();
    return;
  }
  casella.setText(data);
}

QString ParStDs::Leggi_Id_Tipo_Tot_Assenze(const QString& codice) {
  try {
    // An unknown code gives "" without a message, unlike the other lookups; lasciaAssenza reacts
    // by emptying the box.
    return leggiDescrizioneParametro(ambiente_, QStringLiteral("tb_per_total"), QStringLiteral("fs_total_cod"),
                                     QStringLiteral("fs_total_desc"), codice)
        .value_or(QString());
  } catch (const platform::Errore& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Id_Tipo_Tot_Assenze"), e);
    return {};
  }
}

QString ParStDs::Leggi_Id_Voce_Retrib(const QString& codice) {
  try {
    if (auto d = leggiDescrizioneParametro(ambiente_, QStringLiteral("tb_sti_voci_retr"), QStringLiteral("fs_vret_id"),
                                           QStringLiteral("fs_vret_des"), codice))
      return *d;
    // Reached only when the row is missing, as a found description has already returned.
    // mostraValori calls this too, so the message can also appear while the dialog is loading.
    host().messageBox(QStringLiteral("Il codice indicato non Esiste"), platform::mb::Critical);
  } catch (const platform::Errore& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Id_Voce_Retrib"), e);
  }
  return {};
}

QString ParStDs::Leggi_Id_Ente_Pagante(const QString& codice) {
  if (codice.trimmed().isEmpty()) return {};
  try {
    if (auto d = leggiDescrizioneParametro(ambiente_, QStringLiteral("tb_usr_enti"), QStringLiteral("fs_enti_id"),
                                           QStringLiteral("fs_enti_desc"), codice))
      return *d;
    // A missing body is shown through the error routine, with the number the lookup uses for "no
    // row", instead of the message box used for pay items and structures.
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Id_Ente_Pagante"), platform::Errore(3021));
  } catch (const platform::Errore& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Id_Ente_Pagante"), e);
  }
  return {};
}

QString ParStDs::Leggi_Id_Struttura_Retrib(const QString& codice) {
  try {
    if (auto d = leggiDescrizioneParametro(ambiente_, QStringLiteral("tb_sti_stru_liq"), QStringLiteral("fs_strl_id"),
                                           QStringLiteral("fs_strl_des"), codice))
      return *d;
    // After the message the method falls through to the empty return, which makes lasciaStruttura
    // clear the box.
    host().messageBox(QStringLiteral("Il codice indicato non Esiste"), platform::mb::Critical);
  } catch (const platform::Errore& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Id_Struttura_Retrib"), e);
  }
  return {};
}

}  // namespace payroll::unemployment
