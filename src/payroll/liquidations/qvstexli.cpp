/*
 * Sets up the liquidation window: its controls and their events, the lists read from the database,
 * and the differences between its three modes. The constructor settles the mode and connects the
 * events; onLoad then reads the parameters, sets the defaults, lets impostaModo override them and
 * fills the lists. The choices end up in the controls, in Arrays and in Br, the column separator,
 * which the printing code reads. Stato holds the figures of a run, and Azzera_Figure clears them.
 * A failed list read is shown and leaves the window usable, while a failure in the area parameters
 * ends the program.
 */
#include "payroll/liquidations/qvstexli.h"

#include "output/lunghezze.h"
#include "output/separatore.h"
#include "output/stampante.h"
#include "payroll/par_st_st.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "returns/parametri_anno.h"
#include "shell/fine_programma.h"
#include "shell/globali.h"
#include "shell/impostazioni.h"
#include "shell/manuali.h"
#include "shell/messaggi.h"
#include "shell/parametri.h"
#include "shell/tasti.h"

namespace payroll::liquidations {

namespace {

const QString kProgrammaLiquidazioni = QStringLiteral("401");
// Stands between the parts of a list entry. Entries begin with their code, so other code can take
// it back from the left of the text.
const QString kSepLiquidazioni = QStringLiteral(" - ");

// An empty table is reported as its first row missing, as the list fillers always did.
void richiediRigheLiquidazioni(const platform::db::Recordset& rs) {
  if (rs.eof()) throw platform::Errore(platform::codici::NessunRecordCorrente);
}

// Stands in for the table of types when that gives no rows. The entries have the same form as
// those built from the table, a two-digit number, a dash and the text, which Descrizione_Tipo_Sidi
// relies on.
const QStringList& tipiSidiIncorporati() {
  static const QStringList tipi = {QStringLiteral("01-STIPENDIO + TREDICESIMA + FERIE + ARRETRATI"),
                                   QStringLiteral("02-COMPENSI NON DA FONDO D'ISTITUTO"),
                                   QStringLiteral("03-COMPENSO FONDO ISTITUTO"),
                                   QStringLiteral("04-COMPENSO ESAMI"),
                                   QStringLiteral("05-COMPENSO CORSI DI RECUPERO"),
                                   QStringLiteral("06-CONSULENZA"),
                                   QStringLiteral("07-COMPENSO REVISORE DEI CONTI"),
                                   QStringLiteral("08-VIAGGI"),
                                   QStringLiteral("09-INDENNITA DI MISSIONE"),
                                   QStringLiteral("10-COMPENSO DOCENTI CORSI AGGIORNAMENTO"),
                                   QStringLiteral("11-ESBORSO DA CONTENZIOSO"),
                                   QStringLiteral("12-COMPENSO COLLABORAZ. COORD. CONTINUATIVA")};
  return tipi;
}

}  // namespace

// One string of widths per area, in the order of Arrays.Lunghezze_Campi_Aree: onLoad puts the
// string at position k where the setting at position k is empty.
const std::array<QString, 5>& Larghezze_Predefinite_Liquidazioni() {
  static const std::array<QString, 5> larghezze = {
      QStringLiteral("04302004200203030303030302101010101005101010051010100230150810101010101010101600"),
      QStringLiteral("10060706070710041010"), QStringLiteral("201006101010102010051010101004"),
      QStringLiteral("03050220303010101010"),
      QStringLiteral("021010101005051515101010101010151504020205051010")};
  return larghezze;
}

// Counted from 0, like the month lists filled from it: position 0 is GENNAIO, so a month number is
// the position plus 1.
const QStringList& Mesi_Liquidazioni() {
  static const QStringList mesi = {
      QStringLiteral("GENNAIO"), QStringLiteral("FEBBRAIO"), QStringLiteral("MARZO"),
      QStringLiteral("APRILE"),  QStringLiteral("MAGGIO"),   QStringLiteral("GIUGNO"),
      QStringLiteral("LUGLIO"),  QStringLiteral("AGOSTO"),   QStringLiteral("SETTEMBRE"),
      QStringLiteral("OTTOBRE"), QStringLiteral("NOVEMBRE"), QStringLiteral("DICEMBRE")};
  return mesi;
}

// Brings the figures back to zero before they are summed again. The page state, such as Cr, npag
// and Primst, is not touched here.
void Stato_Run_Liquidazioni::Azzera_Figure() {
  Totali_Generale.fill(0);
  // Filling instead of clearing keeps the size of the vector, so its positions stay valid.
  std::fill(Totali_Ritenute.begin(), Totali_Ritenute.end(), 0.0);
  for (auto& slot : Progressivi_Mod_M) slot.fill(0);
  std::fill(Totali_F24.begin(), Totali_F24.end(), 0.0);
  // The break-down has no fixed slots: a run starts without regions and municipalities.
  Regioni_F24.clear();
  Importi_Regioni_F24.clear();
  Comuni_F24.clear();
  Importi_Comuni_F24.clear();
  Totali_Voci.clear();
  Totali_Parziali.fill(0);
  Importi_Spt.fill(0);
  // Lets go of the files of the run, together with rows collected but not yet written.
  File_Xml_Corsa.reset();
  File_C_Modm.reset();
  Corsa_Interrotta = false;
}

// Finds a label or appends it, and gives its slot counted from 1, which leaves 0 free for "none".
// With an empty list, A gives 1, B gives 2 and A again gives 1. The amount of slot n is at
// position n - 1, so labels and amounts must be changed and cleared together.
int Posizione_F24(QStringList& etichette, std::vector<double>& importi, const QString& etichetta) {
  const int trovata = int(etichette.indexOf(etichetta));
  if (trovata >= 0) return trovata + 1;
  etichette << etichetta;
  // A new label gets an amount of 0, while the amounts already summed are kept.
  importi.resize(std::size_t(etichette.size()), 0.0);
  return int(etichette.size());
}

QVSTEXLI::QVSTEXLI(platform::Ambiente& ambiente, const QString& modo)
    : QVSTEXLI(ambiente, modo, Estensioni_Predefinite()) {}

// A mode other than the two tested here becomes Modo_Prospetto, so the rest of the class has just
// three modes to tell apart.
QVSTEXLI::QVSTEXLI(platform::Ambiente& ambiente, const QString& modo, Estensioni_QVSTEXLI estensioni)
    : Form(ambiente.host(), QStringLiteral("QVSTEXLI"),
           QStringLiteral("STAMPA PROSPETTO LIQUIDAZIONI E RITENUTE")),
      ambiente_(ambiente),
      modo_(modo == Modo_Spt || modo == Modo_Mod_M ? modo : Modo_Prospetto),
      estensioni_(std::move(estensioni)) {
  Anno_Sel.setMaxLength(4);
  Cod_In.setMaxLength(20);
  Cod_Fi.setMaxLength(20);
  File_XML.setMaxLength(50);
  // Stays disabled until Simulazione is clicked and left ticked; the value set for that box below
  // does not enable it, as its handler is not connected yet.
  File_XML.setEnabled(false);
  Solo_su_Mesi.setMaxLength(10);
  Solo_su_Mesi.setVisible(false);
  Lb_su_Mesi.setVisible(false);
  St_Riga_TpCo.setVisible(false);
  Escludi_Stipendi.setVisible(false);
  Simulazione.setValue(1);
  Rit_Tfr_Su_Stato.setValue(1);
  CmdOk.setDefault(true);
  // Connected last, so the starting values above run none of the handlers.
  collegaEventi();
}

QVSTEXLI::~QVSTEXLI() = default;

// Ties each control to its action. The handlers hold a pointer to this window and change its state
// directly: Br, Scelta_Tipo_Dip, Arrays and the file name.
void QVSTEXLI::collegaEventi() {
  CmdOk.onClick = [this] { Tasto_CmdOk(); };
  CmdExit.onClick = [this] { unload(); };
  Help.onClick = [this] { shell::Leggi_Manuale(ambiente_, QStringLiteral("QVSTEXLI.pdf")); };
  scegli.onClick = [this] { Nome_Stampante.setCaption(output::Scegli_Stampante(ambiente_)); };
  Altre_Sel4.onClick = [this] { payroll::Mostra_ParStSt(ambiente_, Arrays); };
  for (const int i : dstampa.indexes()) {
    // The position is captured by value, so each button keeps its own number after the loop has
    // ended.
    dstampa(i).onClick = [this, i] { cambiaDispositivo(i); };
    dstampa(i).onGotFocus = [this] { setStatusText(QString()); };
  }
  // The button's number becomes the staff kind, which the heading uses to pick its text: 0 is
  // Tutti, 4 is Doc.+ATA.
  for (const int i : Tipo_dip.indexes()) Tipo_dip(i).onClick = [this, i] { Scelta_Tipo_Dip = i; };
  Sep_Campo.onLostFocus = [this] { lasciaSepCampo(); };
  Anno_Sel.onGotFocus = [this] { Anno_Sel.selectAll(); };
  Anno_Sel.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 1); };
  Anno_Sel.onLostFocus = [this] { Prepara_Nome_file(); };
  shell::Casella_Cognome(Cod_In);
  shell::Casella_Cognome(Cod_Fi);
  Data_Stampa.onGotFocus = [this] { Data_Stampa.selectAll(); };
  shell::Tasti_Data(ambiente_, Data_Stampa);
  Solo_su_Mesi.onGotFocus = [this] { Solo_su_Mesi.selectAll(); };
  Solo_su_Mesi.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 1); };
  // The target month follows the starting month each time that field is left, replacing a target
  // chosen before; the file name is then prepared again.
  Da_Mese_Sel.onLostFocus = [this] {
    Sposta_Su_Mese.setListIndex(Da_Mese_Sel.listIndex());
    Prepara_Nome_file();
  };
  // In mode "P" the name follows every selection that goes into it.
  const auto nomeSpt = [this] {
    if (modo_ == Modo_Spt) Prepara_Nome_file();
  };
  A_Mese_Sel.onLostFocus = nomeSpt;
  Nomina_Sel.onLostFocus = nomeSpt;
  Gruppo_Sel.onLostFocus = nomeSpt;
  Pilota.onClick = [this] { cliccaPilota(); };
  Rileva_Altre_Rit.onClick = [this] {
    // In the other modes the columns are those fixed by impostaModo, and a click must not replace
    // them. In the prospectus the tick adds one more code, 25, at the end of the list.
    if (modo_ != Modo_Prospetto) return;
    Arrays.Campi_In_Stampa[0] =
        Rileva_Altre_Rit.isTicked() ? QStringLiteral("000113232125") : QStringLiteral("0001132321");
  };
  Simulazione.onClick = [this] { File_XML.setEnabled(Simulazione.isTicked()); };
}

// The order matters: the shell's globals and parameters come first, then the default widths and
// columns, then impostaModo, which overrides some of them, and last the lists from the database.
void QVSTEXLI::onLoad() {
  shell::Globali& g = shell::globali(ambiente_);
  // Tells the error handler at the end whether the failure came while the database lists were
  // being read.
  bool database = false;
  try {
    g.Path_Programma = shell::Leggi_Path_Programma(ambiente_);
    // Set before the parameters are read, so that the shell's globals already name this area and
    // program.
    g.Cod_Area = QStringLiteral("RET");
    g.Cod_Programma = kProgrammaLiquidazioni;
    shell::leggi_Parametri_Generali(ambiente_);
    leggi_Parametri_Area();
    for (std::size_t k = 0; k < Arrays.Lunghezze_Campi_Aree.size(); ++k)
      if (Arrays.Lunghezze_Campi_Aree[k].isEmpty())
        Arrays.Lunghezze_Campi_Aree[k] = Larghezze_Predefinite_Liquidazioni()[k];
    // Comes after the empty widths have been filled, because it turns the strings into the numbers
    // of Arrays.Lunghezze.
    Lunghezza_Campi();
    Arrays.Campi_In_Stampa[0] = QStringLiteral("0001132321");
    Arrays.Campi_In_Stampa[1] = QStringLiteral("000704121316210201260827");
    Arrays.Campi_In_Stampa[2] = QStringLiteral("0204");

    // While this is 1 cambiaDispositivo returns at once, so selecting device 0 below changes
    // neither the separator nor the printer button.
    Arrays.Caricamento_In_Corso = 1;
    Tipo_dip(0).setValue(true);
    St_Totali.setValue(1);
    dstampa(0).setValue(true);
    Data_Stampa.setText(ambiente_.oggi().toString(QStringLiteral("dd/MM/yyyy")));
    // 124 is the character code of the vertical bar, the same separator that is put into Br by
    // hand on the next line.
    Sep_Campo.setText(QStringLiteral("124"));
    Br = QStringLiteral("|");
    Sep_Campo.setEnabled(false);
    Anno_Sel.setText(g.Anno_Selezionato);
    Arrays.Caricamento_In_Corso = 0;

    impostaModo();
    Rileva_Altre_Rit.setValue(1);

    // The heading's main school: the shell's, which the window never changes.
    Cod_Mec_Scuola = g.Cod_Mec_Scuola;
    // Set before the schools are read: Leggi_Scuole_Istituto takes them from the table only while
    // the tax code is empty.
    Cod_Fis_Scuola = g.Cod_Fis_Scuola;
    database = true;
    Leggi_Scuole_Istituto();
    QString nessuno;
    // Month 0 asks for the lists to be filled; the text is not touched, so an empty variable is
    // enough.
    Leggi_Mesi(0, nessuno);
    Leggi_Strutture_Ret();
    payroll::Leggi_Tipi_Nomine(ambiente_, Nomina_Sel);
    Leggi_Gruppi();
    // Withholdings left out of the list are gathered separately and told to the user just below,
    // since they cannot be chosen for the print.
    payroll::Leggi_lista_Ritenute(ambiente_, Lista_Ritenute, Ritenute_Escluse);
    if (!Ritenute_Escluse.isEmpty())
      host().messageBox(payroll::Testo_Ritenute_Escluse(Ritenute_Escluse), platform::mb::Information,
                        caption());
    Leggi_Tb_Sti_Liq_Sidi();
    database = false;

    QString descrizione;
    output::Imposta_Stampante(ambiente_, descrizione);
    Nome_Stampante.setCaption(descrizione);
    Anno_Sel.setFocus();
  } catch (const shell::Fine_Programma&) {
    // Passed on before the general handler can take it, so a request to end the program, as
    // leggi_Parametri_Area makes, is not reported as a loading error.
    throw;
  } catch (const std::exception& e) {
    shell::Errore_Caricamento_Form(host(), database, e);
  }
}

// Adapts the window to its mode. It must run after the defaults of onLoad, because it replaces
// part of the column lists and, for Modello M, the widths of the first area.
void QVSTEXLI::impostaModo() {
  if (modo_ == Modo_Prospetto) {
    // The prospectus covers a single month, so the final month is hidden.
    A_Mese_Sel.setVisible(false);
    Lb_A_Mese.setVisible(false);
    St_Riga_TpCo.setVisible(true);
    St_Riga_TpCo.setValue(1);
  } else if (modo_ == Modo_Spt) {
    // Button 4 is the kind shown in the heading as Doc.+ATA.
    Tipo_dip(4).setValue(true);
    setCaption(QStringLiteral("GENERAZIONE FILE COMPETENZE ACCESSORIE FUORI SISTEMA"));
    Frm_Var.setVisible(false);
    Lb_Da_Mese.setCaption(QStringLiteral("Da Mese di Liquid."));
    Escludi_Stipendi.setVisible(true);
    Escludi_Stipendi.setValue(1);
    Arrays.Campi_In_Stampa[0] = QStringLiteral("0001382928131721");
    Arrays.Campi_In_Stampa[1] = QStringLiteral("00040201");
    Arrays.Campi_In_Stampa[2] = QStringLiteral("000204");
    Rileva_Altre_Rit.setValue(0);
    Rileva_Altre_Rit.setVisible(false);
    St_Riga_TpCo.setValue(0);
    St_Riga_TpCo.setVisible(false);
    Rit_Tfr_Su_Stato.setVisible(false);
    Simulazione.setVisible(false);
  } else {
    // Modello M is what remains here, as the constructor admits just three modes.
    setCaption(QStringLiteral("STAMPA MODELLO M PER CONSUNTIVO"));
    CmdOk.setCaption(QStringLiteral("&Stampa"));
    Frm_Var.setVisible(false);
    St_Totali.setCaption(QStringLiteral("Stampa Totali"));
    Simulazione.setVisible(false);
    Lb_Nm_File.setVisible(false);
    File_XML.setVisible(false);
    Lb_Da_Mese.setCaption(QStringLiteral("Da Mese Liq."));
    Arrays.Campi_In_Stampa[0] = QStringLiteral("000113232125");
    // Modello M reads its column widths from the string itself; it is never written to the settings.
    Arrays.Lunghezze_Campi_Aree[0] = Larghezze_Mod_M;
    Altre_Sel4.setVisible(false);
  }
}

// Reads the widths and the root folder of the files from the shared settings. The selected year
// must already be known, because it is part of the name of the section holding the folder.
void QVSTEXLI::leggi_Parametri_Area() {
  const shell::Globali& g = shell::globali(ambiente_);
  try {
    Arrays.Stampe_Salvate.fill(QString());
    const QString file = shell::File_Ini_Condiviso(ambiente_);
    output::Leggi_Lunghezze_Campi(file, output::Sezione_Lunghezze(QStringLiteral("RETRIBUZIONI")),
                                  output::Chiavi_Lunghezze_Retribuzioni(), Arrays.Lunghezze_Campi_Aree);
    QString radice =
        shell::Leggi_Ini(returns::Chiave_Path_Files, QString(),
                         QStringLiteral("PARAMETRI PROCEDURA DM10/M GLA ") + g.Anno_Selezionato, file)
            .trimmed();
    // A missing or blank setting falls back to the default folder, so the parameter stored below
    // is filled from one or the other.
    if (radice.isEmpty()) radice = returns::Path_Files_Predefinito;
    Arrays.Parametri_Form[4] = radice;
  } catch (const platform::Errore& e) {
    host().messageBox(QStringLiteral("Si è verificato l'errore") + QString::number(e.numero()) +
                          QStringLiteral(" in leggi_Parametri_Area"),
                      platform::mb::OkOnly);
    // Without these parameters the window does not go on: after the message the exception leaves
    // onLoad and ends the program.
    throw shell::Fine_Programma();
  }
}

void QVSTEXLI::Lunghezza_Campi() {
  output::Carica_Lunghezze_Aree(Arrays.Lunghezze_Campi_Aree, Arrays.Lunghezze);
}

// Fills the list with one entry per school, "id - type - name - code", and selects the shell's
// current one. If that school is not in the table, position 0 is selected.
void QVSTEXLI::Leggi_Scuole_Istituto() {
  const shell::Globali& g = shell::globali(ambiente_);
  Scuola_Sel.clear();
  int scelta = 0;
  try {
    platform::db::Recordset rs =
        ambiente_.connessione().query(QStringLiteral("SELECT * FROM tb_usr_user ORDER BY fs_user_id"));
    richiediRigheLiquidazioni(rs);
    for (; !rs.eof(); rs.moveNext()) {
      const QString id = rs.text(QStringLiteral("fs_user_id"));
      const QString codMec = rs.text(QStringLiteral("fs_user_cod_mec"));
      if (id == g.Scuola_Selezionata) {
        // Taken before the entry is added, when the count equals the position the entry will get.
        scelta = Scuola_Sel.listCount();
        Stato.Cod_Mec_Istituto = codMec;
      }
      Scuola_Sel.addItem(id + kSepLiquidazioni + rs.text(QStringLiteral("fs_user_tipo")) + kSepLiquidazioni +
                         rs.text(QStringLiteral("fs_user_nome")) + kSepLiquidazioni + codMec);
      // The window's own copies of the main school, only while nobody has set them.
      if (Cod_Fis_Scuola.isEmpty()) {
        Cod_Fis_Scuola = rs.text(QStringLiteral("fs_user_cod_fis")).trimmed();
        Cod_Mec_Scuola = codMec + kSepLiquidazioni + rs.text(QStringLiteral("fs_user_tipo"));
      }
    }
  } catch (const platform::Errore& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Scuole_Istituto"), e);
  }
  // The blank entry, for no single school, goes at the end so that the positions noted above stay
  // right. It is added after an error too, so the list has at least one entry to select.
  Scuola_Sel.addItem(QString());
  Scuola_Sel.setListIndex(scelta);
}

// Does two jobs. With 0 it fills the three month lists and sets their starting selection; with 1
// to 12 it gives the month's name, and with 13 the text for all months. With any other number the
// text stays as it was.
void QVSTEXLI::Leggi_Mesi(int mese, QString& testo) {
  try {
    if (mese == 0) {
      for (platform::ComboBox* lista : {&Da_Mese_Sel, &A_Mese_Sel, &Sposta_Su_Mese}) {
        lista->clear();
        for (const QString& nome : Mesi_Liquidazioni()) lista->addItem(nome);
      }
      if (modo_ == Modo_Prospetto) {
        // The list counts from 0, so March, month 3, is position 2.
        const int corrente = ambiente_.oggi().month() - 1;
        if (Da_Mese_Sel.listIndex() < 0) Da_Mese_Sel.setListIndex(corrente);
        if (Sposta_Su_Mese.listIndex() < 0) Sposta_Su_Mese.setListIndex(corrente);
      } else {
        // The other modes start from the whole year, the range for which the Modello M heading
        // names no months.
        Da_Mese_Sel.setListIndex(0);
        A_Mese_Sel.setListIndex(11);
      }
    } else if (mese >= 1 && mese <= 12) {
      testo = Mesi_Liquidazioni().at(mese - 1);
    } else if (mese == 13) {
      testo = QStringLiteral("Tutti i mesi");
    }
  } catch (const platform::Errore& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Mesi"), e);
  }
}

// Fills the two ends of the pay structure range with the same entries. Both lists start with a
// blank one, which adds nothing to the heading, and it is selected even when the read fails.
void QVSTEXLI::Leggi_Strutture_Ret() {
  for (platform::ComboBox* lista : {&Struttura_Sel, &Struttura_Se2}) {
    lista->clear();
    lista->addItem(QString());
  }
  try {
    platform::db::Recordset rs = ambiente_.connessione().query(
        QStringLiteral("SELECT * FROM tb_sti_stru_liq ORDER BY fs_strl_des, fs_strl_id"));
    richiediRigheLiquidazioni(rs);
    for (; !rs.eof(); rs.moveNext()) {
      // The id is padded to four digits, 7 becoming 0007, so that it has a fixed width at the left
      // of the entry.
      const QString voce = (QStringLiteral("0000") + rs.text(QStringLiteral("fs_strl_id"))).right(4) +
                           kSepLiquidazioni + rs.text(QStringLiteral("fs_strl_des"));
      Struttura_Sel.addItem(voce);
      Struttura_Se2.addItem(voce);
    }
  } catch (const platform::Errore& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Strutture_Retributive"), e);
  }
  Struttura_Sel.setListIndex(0);
  Struttura_Se2.setListIndex(0);
}

// Fills the groups by description, after a blank entry that stands for no choice. If the read
// fails, the blank entry and the groups added so far remain, and the blank one is selected.
void QVSTEXLI::Leggi_Gruppi() {
  Gruppo_Sel.clear();
  Gruppo_Sel.addItem(QString());
  try {
    platform::db::Recordset rs = ambiente_.connessione().query(
        QStringLiteral("SELECT * FROM tb_sti_cod_liq ORDER BY fs_cod_liq_des, fs_cod_liq_id"));
    richiediRigheLiquidazioni(rs);
    for (; !rs.eof(); rs.moveNext())
      Gruppo_Sel.addItem(rs.text(QStringLiteral("fs_cod_liq_id")) + kSepLiquidazioni +
                         rs.text(QStringLiteral("fs_cod_liq_des")));
  } catch (const platform::Errore& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Gruppi"), e);
  }
  Gruppo_Sel.setListIndex(0);
}

// Fills the two lists of types, from the table or, when that gives nothing, from the built-in
// texts. Lista_Liq_FI then gets four entries more than Lista_Liq_Sidi.
void QVSTEXLI::Leggi_Tb_Sti_Liq_Sidi() {
  for (platform::ComboBox* lista : {&Lista_Liq_Sidi, &Lista_Liq_FI}) {
    lista->clear();
    lista->addItem(QString());
  }
  try {
    platform::db::Recordset rs =
        ambiente_.connessione().query(QStringLiteral("SELECT * FROM tb_sti_liq_sidi ORDER BY PRG_TPO_LIQ"));
    richiediRigheLiquidazioni(rs);
    for (; !rs.eof(); rs.moveNext()) {
      // The number is brought to two digits, 3 becoming 03, as in the built-in entries.
      const QString voce = (QStringLiteral("0") + rs.text(QStringLiteral("PRG_TPO_LIQ"))).right(2) +
                           QLatin1Char('-') + rs.text(QStringLiteral("DES_DEN"));
      Lista_Liq_Sidi.addItem(voce);
      Lista_Liq_FI.addItem(voce);
    }
  } catch (const platform::Errore& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Tb_Sti_Liq_Sidi"), e);
  }
  // Fewer than two entries means that just the blank one is there, because the table is empty or
  // could not be read.
  if (Lista_Liq_Sidi.listCount() < 2) {
    for (const QString& voce : tipiSidiIncorporati()) {
      Lista_Liq_Sidi.addItem(voce);
      Lista_Liq_FI.addItem(voce);
    }
  }
  // The number of types without the blank entry, taken after the built-in ones may have been
  // added; the numbering of the extra entries goes on from it.
  const int n = Lista_Liq_Sidi.listCount() - 1;
  Lista_Liq_Sidi.setListIndex(0);
  Lista_Liq_FI.setListIndex(0);
  // With 12 types this adds 13-Compenso Fondo Istituto2 up to 16-Compenso Fondo Istituto5.
  for (int posizione = n + 1; posizione <= n + 4; ++posizione)
    Lista_Liq_FI.addItem(QString::number(posizione) + QStringLiteral("-Compenso Fondo Istituto") +
                         QString::number(posizione - n + 1));
}

// Looks the type up by number and not by text, so both 3 and 03 find the entry starting with 03-.
// It searches Lista_Liq_FI because that list holds the four extra entries too. Text that is not a
// number, or a number without an entry, gives an empty string.
QString QVSTEXLI::Descrizione_Tipo_Sidi(const QString& tipo) const {
  bool ok = false;
  const int numero = tipo.trimmed().toInt(&ok);
  if (!ok) return {};
  for (int i = 1; i < Lista_Liq_FI.listCount(); ++i) {
    const QString voce = Lista_Liq_FI.list(i);
    const int trattino = int(voce.indexOf(QLatin1Char('-')));
    // An entry with no dash, or with nothing before it, has no number to compare.
    if (trattino <= 0) continue;
    bool numerica = false;
    const int iniziale = voce.left(trattino).toInt(&numerica);
    // Cut after the first dash, so further dashes in the description are kept.
    if (numerica && iniziale == numero) return voce.mid(trattino + 1);
  }
  return {};
}

// Choosing a printer makes sense for device 0 alone, so the button follows the device, and the
// separator is set anew for it. While the window is loading nothing changes.
void QVSTEXLI::cambiaDispositivo(int indice) {
  if (Arrays.Caricamento_In_Corso == 1) return;
  scegli.setEnabled(indice == 0);
  Br = output::Separatore_Per_Dispositivo(Sep_Campo, indice);
}

void QVSTEXLI::lasciaSepCampo() {
  // An empty result leaves the separator in use as it was.
  if (const std::optional<QString> separatore = output::Lascia_Separatore(Sep_Campo)) Br = *separatore;
}

void QVSTEXLI::cliccaPilota() {
  // Single months can be listed only for Modello M over the whole year, from the first to the last
  // position of the lists. Otherwise the click changes nothing.
  if (modo_ != Modo_Mod_M || Da_Mese_Sel.listIndex() != 0 || A_Mese_Sel.listIndex() != 11) return;
  if (Pilota.isTicked()) {
    Lb_su_Mesi.setVisible(true);
    Solo_su_Mesi.setVisible(true);
  } else {
    // The text is emptied as well as hidden, so months typed before do not stay in a field the
    // user can no longer see.
    Solo_su_Mesi.setText(QString());
    Lb_su_Mesi.setVisible(false);
    Solo_su_Mesi.setVisible(false);
  }
}

void QVSTEXLI::onUnload() {
  // The recordset of a run may still be open when the window closes, or may not have been opened
  // at all, hence the test.
  if (Stato.Gen.isOpen()) Stato.Gen.close();
}

}  // namespace payroll::liquidations
