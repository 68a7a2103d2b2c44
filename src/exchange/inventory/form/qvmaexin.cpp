/*
 * Drives the export window: it loads the parameters and lists, keeps the separator in step with
 * the device, and turns the controls into a Selezione_Sidi for the run. Loading has a fixed order:
 * complete parameters, default values, schools, and then the tables that depend on the chosen
 * school. Later events go back to the same readers, Leggi_Tabelle when the school box loses focus
 * and leggi_Parametri_Area after the parameters dialog. Fine_Programma passes through the handlers
 * here, whereas other standard exceptions go to the error routines of the shell.
 */
#include "exchange/inventory/form/qvmaexin.h"

#include "exchange/inventory/form/par_exin.h"
#include "output/separatore.h"
#include "output/stampante.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "shell/connessione_voved.h"
#include "shell/fine_programma.h"
#include "shell/globali.h"
#include "shell/manuali.h"
#include "shell/messaggi.h"
#include "shell/numeri.h"
#include "shell/parametri.h"
#include "shell/tasti.h"

#include <QDir>

namespace exchange::inventory {

namespace {
namespace mb = platform::mb;
}  // namespace

QVMAEXIN::QVMAEXIN(platform::Ambiente& ambiente)
    : Form(ambiente.host(), QStringLiteral("QVMAEXIN"), QStringLiteral("EXPORT INVENTARIO VERSO SIDI")),
      ambiente_(ambiente) {
  // The position in this list is the value sent as s.tipo, so the order must match the codes 0 to
  // 3 of Selezione_Sidi.
  for (const char* voce : {"Tutti", "In Carico", "Scaricati", "Passati altro Inv."})
    Tp_sce.addItem(QString::fromLatin1(voce));
  Anno_Sel.setMaxLength(4);
  Da_N.setMaxLength(9);
  Ad_N.setMaxLength(9);
  Pro_Id.setMaxLength(9);
  Sep_Campo.setMaxLength(3);
  CmdOk.setDefault(true);
  collegaEventi();
}

void QVMAEXIN::collegaEventi() {
  CmdOk.onClick = [this] { Tasto_CmdOk(); };
  CmdExit.onClick = [this] { unload(); };
  Help.onClick = [this] { shell::Leggi_Manuale(ambiente_, QStringLiteral("QVMAEXIN.PDF")); };
  scegli.onClick = [this] { Nome_Stampante.setCaption(output::Scegli_Stampante(ambiente_)); };
  Altre_Sel4.onClick = [this] { parametri(); };
  // The index is captured by value, so each button keeps its own number after the loop has ended.
  for (const int i : dstampa.indexes()) dstampa(i).onClick = [this, i] { cambiaDispositivo(i); };
  Scuola_Sel.onLostFocus = [this] { Leggi_Tabelle(); };
  for (platform::TextBox* campo : {&Anno_Sel, &Da_N, &Ad_N, &Pro_Id, &Sep_Campo}) {
    campo->setHighlightsFocus(true);
    if (campo != &Sep_Campo) campo->onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 1); };
  }
  Anno_Sel.onGotFocus = [this] { Anno_Sel.selectAll(); };
  Sep_Campo.onLostFocus = [this] {
    const auto separatore = output::Lascia_Separatore(Sep_Campo);
    if (!separatore) return;
    // Br changes only for a single character that Separatore_Ammesso accepts; otherwise it keeps
    // its old value and the focus goes back to the box.
    if (separatore->size() != 1 || !Separatore_Ammesso(separatore->at(0))) {
      host().messageBox(QStringLiteral("Valore non ammesso."), mb::Exclamation, QStringLiteral("Errore"));
      Sep_Campo.setFocus();
      return;
    }
    Br = separatore->at(0);
  };
  Data_Stampa.setHighlightsFocus(true);
  Data_Stampa.onGotFocus = [this] { Data_Stampa.selectAll(); };
  shell::Tasti_Data(ambiente_, Data_Stampa);
}

void QVMAEXIN::onLoad() {
  shell::Globali& g = shell::globali(ambiente_);
  int passo = 0;
  try {
    g.Path_Programma = shell::Leggi_Path_Programma(ambiente_);
    g.Cod_Area = QStringLiteral("MAG");
    g.Cod_Programma = QStringLiteral("502");
    shell::leggi_Parametri_Generali(ambiente_);
    // Runs until the parameters are complete: a saved dialog leads to a fresh read, a cancelled
    // one to the question. Answering No starts the loop again, so loading never goes on with
    // incomplete parameters.
    while (!leggi_Parametri_Area()) {
      Par_ExIn dialogo(ambiente_);
      host().showModal(dialogo);
      if (dialogo.scritto()) continue;
      if (host().messageBox(
              QStringLiteral("I parametri di testata non sono completi. Vuoi abbandonare la funzione ?"),
              mb::YesNo + mb::Question, caption()) == mb::Yes)
        throw shell::Fine_Programma(0);
    }
    // Until the flag is cleared cambiaDispositivo returns at once, so selecting dstampa(0) cannot
    // replace the Br just read from the parameters.
    Caricamento_In_Corso = 1;
    dstampa(0).setValue(true);
    Tp_sce.setListIndex(1);
    Escludi_Beni.setValue(1);
    Tipo_Lav(0).setValue(true);
    Data_Stampa.setText(ambiente_.oggi().toString(QStringLiteral("dd/MM/yyyy")));
    Sep_Campo.setText(QStringLiteral("124"));
    Sep_Campo.setEnabled(false);
    Anno_Sel.setText(QStringLiteral("9999"));
    // Lets the handler below tell a failure in the lists or the printer set-up from one in the
    // parameters or the defaults.
    passo = 1;
    Leggi_Scuole_Istituto();
    Leggi_Tabelle();
    Caricamento_In_Corso = 0;
    QString descrizione;
    output::Imposta_Stampante(ambiente_, descrizione);
    Nome_Stampante.setCaption(descrizione);
  } catch (const shell::Fine_Programma&) {
    // Named before the general handler, so that a request to end the program is not reported as a
    // failed load.
    throw;
  } catch (const std::exception& e) {
    // If the flag stayed at 1 after a failed load, the device buttons would have no effect.
    Caricamento_In_Corso = 0;
    shell::Errore_Caricamento_Form(host(), passo == 1, e);
  }
}

// Refreshes what follows from the saved parameters, namely Parametri_Fornitura_, the year label
// and Br, and returns whether the parameters are complete. A false answer still leaves the
// refreshed values in place.
bool QVMAEXIN::leggi_Parametri_Area() {
  Parametri_Fornitura_ = Leggi_Parametri_Fornitura(ambiente_, true);
  // mkpath also succeeds when the folder already exists, so this branch means that it could not be
  // made, and the program ends with code 1.
  if (!QDir().mkpath(ambiente_.percorsi().toNative(Parametri_Fornitura_[Cartella]))) {
    host().messageBox(QStringLiteral("Si è verificato l'errore") + shell::Str(platform::codici::ErroreAccessoPercorso) +
                      QStringLiteral(" in leggi_Parametri_Area"));
    throw shell::Fine_Programma(1);
  }
  Anno_Ges.setCaption(Parametri_Fornitura_[Anno_di_Gest]);
  Br = Parametri_Fornitura_[Sep_di_Campo].at(0);
  return Parametri_Fornitura_.completi();
}

// Reads again whether or not the dialog saved, which also puts Br back to the saved separator in
// place of one set through the device or Sep_Campo.
void QVMAEXIN::parametri() {
  Par_ExIn dialogo(ambiente_);
  host().showModal(dialogo);
  leggi_Parametri_Area();
}

// The printer can be chosen only for device 0. A separator text that is not exactly one character
// long leaves Br as it was.
void QVMAEXIN::cambiaDispositivo(int indice) {
  if (Caricamento_In_Corso == 1) return;
  scegli.setEnabled(indice == 0);
  const QString separatore = output::Separatore_Per_Dispositivo(Sep_Campo, indice);
  if (separatore.size() == 1) Br = separatore.at(0);
}

void QVMAEXIN::Leggi_Scuole_Istituto() {
  shell::Globali& g = shell::globali(ambiente_);
  Scuola_Sel.clear();
  platform::db::Recordset rs =
      ambiente_.connessione().query(QStringLiteral("SELECT * FROM tb_usr_user ORDER BY fs_user_id"));
  int scelta = -1;
  for (; !rs.eof(); rs.moveNext()) {
    const QString id = rs.text(QStringLiteral("fs_user_id"));
    const int i = Scuola_Sel.addItem(id + QStringLiteral(" - ") + rs.text(QStringLiteral("fs_user_tipo")) +
                                     QStringLiteral(" - ") + rs.text(QStringLiteral("fs_user_nome")) +
                                     QStringLiteral(" - ") + rs.text(QStringLiteral("fs_user_cod_mec")));
    if (id == g.Scuola_Selezionata) scelta = i;
  }
  // Counted before the blank entry is added, so that a table without schools selects nothing. With
  // three schools the blank sits at index 3, and an unknown Scuola_Selezionata falls back to index
  // 0.
  const int righe = Scuola_Sel.listCount();
  Scuola_Sel.addItem(QString());
  if (righe > 0) Scuola_Sel.setListIndex(scelta >= 0 ? scelta : 0);
}

// Rebuilds the lists that belong to the chosen school, which also sets category and location back
// to blank each time the school box loses focus. Scuola_Sel and Anno_Sel must hold their values
// before the call.
void QVMAEXIN::Leggi_Tabelle() {
  shell::Globali& g = shell::globali(ambiente_);
  // The key is the start of the entry: "0001 - ..." gives "0001", and the blank entry gives an
  // empty key.
  const QString scuola = Scuola_Sel.text().left(4);
  platform::db::Connessione& db = ambiente_.connessione();
  // Another school's inventories must never stay in the list.
  Inv_Sel.clear();
  // 9999 means all years, so the inventory names are looked up under the year selected in the
  // shell instead.
  const QString anno = Anno_Sel.text() == QLatin1String("9999") ? g.Anno_Selezionato : Anno_Sel.text();
  platform::db::Recordset parm = db.query(
      QStringLiteral("SELECT * FROM tb_mag_parm WHERE fs_parm_sc = ? AND fs_parm_anno = ?"), {scuola, anno});
  if (!parm.eof()) {
    for (int k = 1; k <= 10; ++k) {
      // The same two digits name the column and start the entry: 3 gives fs_parm_inv_03 and "03 -
      // ...", 10 gives fs_parm_inv_10.
      const QString n = QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0'));
      Inv_Sel.addItem(n + QStringLiteral(" - ") + parm.text(QStringLiteral("fs_parm_inv_") + n));
    }
    // The stored number counts from 1 and the list from 0, so 3 selects index 2; 0 becomes -1 and
    // selects nothing here.
    const int corrente = static_cast<int>(shell::Valore_Iniziale(parm.text(QStringLiteral("fs_parm_inv_quale")))) - 1;
    if (corrente >= 0 && corrente < 10) Inv_Sel.setListIndex(corrente);
  }
  Cat_Sel.clear();
  // The blank entry goes in first, so that index 0, chosen below, means no limit by category.
  Cat_Sel.addItem(QString());
  platform::db::Recordset cat = db.query(
      QStringLiteral("SELECT fs_cat_id, fs_cat_desc FROM tb_mag_cat WHERE fs_cat_sc = ? AND fs_cat_tipo = 'I' AND "
                     "fs_cat_pg = 'S'"),
      {scuola});
  for (; !cat.eof(); cat.moveNext())
    Cat_Sel.addItem(cat.text(QStringLiteral("fs_cat_id")) + QLatin1Char('-') + cat.text(QStringLiteral("fs_cat_desc")));
  Cat_Sel.setListIndex(0);
  Ubicazione_Sel.clear();
  Ubicazione_Sel.addItem(QString());
  platform::db::Recordset rep =
      db.query(QStringLiteral("SELECT fs_rep_desc, fi_rep_id FROM tb_mag_rep WHERE fs_rep_sc = ?"), {scuola});
  // The number fills the last three characters of the entry, padded with blanks: 7 ends it with "
  // 7" and 42 with " 42".
  for (; !rep.eof(); rep.moveNext())
    Ubicazione_Sel.addItem(rep.text(QStringLiteral("fs_rep_desc")) + QLatin1Char('-') +
                           (QStringLiteral("   ") + rep.text(QStringLiteral("fi_rep_id"))).right(3));
  Ubicazione_Sel.setListIndex(0);
}

void QVMAEXIN::Tasto_CmdOk() {
  try {
    Selezione_Sidi s;
    s.parametri = Parametri_Fornitura_;
    s.br = Br;
    s.voceScuola = Scuola_Sel.text();
    s.voceInventario = Inv_Sel.text();
    s.voceCategoria = Cat_Sel.text();
    s.voceUbicazione = Ubicazione_Sel.text();
    s.anno = Anno_Sel.text();
    s.daN = Da_N.text();
    s.adN = Ad_N.text();
    s.proId = Pro_Id.text();
    s.tipo = Tp_sce.listIndex();
    s.escludiBeni = Escludi_Beni.isTicked();
    s.pilota = Pilota.isTicked();
    s.dataStampa = Data_Stampa.text();
    s.titolo = caption();
    s.pannello = [this](const QString& testo) { setStatusText(testo); };
    const Esito_Sidi esito = Esegui_Export_Sidi(ambiente_, s);
    // The run takes s by reference and sets the year to 9999 when a number range is given, so the
    // box is brought into line with the year that was used.
    Anno_Sel.setText(s.anno);
    PrRiga = esito.beni;
    // The run knows nothing of the controls: it names a place for the focus and the window moves
    // it there.
    switch (esito.fuoco) {
      case Fuoco_Sidi::Da_N:
        Da_N.setFocus();
        break;
      case Fuoco_Sidi::Scuola_Sel:
        Scuola_Sel.setFocus();
        break;
      case Fuoco_Sidi::CmdOk:
        CmdOk.setFocus();
        break;
      case Fuoco_Sidi::Nessuno:
        break;
    }
  } catch (const shell::Fine_Programma&) {
    throw;
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Tasto_CmdOk"), e);
  }
}

}  // namespace exchange::inventory
