/*
 * Sets up the monthly-returns window: the constructor wires dialogs, field limits and events, and
 * the load fills the lists and proposes the starting choices. The load runs in a fixed order,
 * because the year field must be filled before the year's parameters are read, and those
 * parameters help choose the principal institute while the schools are listed. The list fillers
 * work alike: a blank first row, then one row per record, with database errors told on the spot so
 * that the remaining lists still load. The "&OK" button depends on a table of runs by job kind,
 * handed in at construction.
 */
#include "returns/monthly/qvstdm10.h"

#include "output/lunghezze.h"
#include "output/stampante.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "returns/monthly/cococo.h"
#include "returns/monthly/esecuzione.h"
#include "returns/par_dm10.h"
#include "shell/fine_programma.h"
#include "shell/globali.h"
#include "shell/manuali.h"
#include "shell/messaggi.h"
#include "shell/parametri.h"

namespace returns::monthly {

namespace {

const QString kCodiceProgramma = QStringLiteral("403");
const QString kSep = QStringLiteral(" - ");

// Built-in widths of the control listing, two digits per field code.
const std::array<QString, 4> kLarghezzeAree = {
    QStringLiteral("04300101200203050505030302101010101005101010051010100230101010101010101010101600"),
    QStringLiteral("10060706070709041010"), QStringLiteral("201006101009102010051010101004"),
    QStringLiteral("05050206303010101010")};

// A list filler: an empty table is reported as its first row missing.
void richiediRighe(const platform::db::Recordset& rs) {
  // Thrown inside the filler's own try, so an empty table is told like any other database error
  // and the list keeps its blank row.
  if (rs.eof()) throw platform::Errore(platform::codici::NessunRecordCorrente);
}

}  // namespace

const QStringList& Nomi_Mesi() {
  // Built once and handed out by reference; the position is the month number less one, so the
  // calendar order must stay.
  static const QStringList mesi = {
      QStringLiteral("GENNAIO"), QStringLiteral("FEBBRAIO"), QStringLiteral("MARZO"),
      QStringLiteral("APRILE"),  QStringLiteral("MAGGIO"),   QStringLiteral("GIUGNO"),
      QStringLiteral("LUGLIO"),  QStringLiteral("AGOSTO"),   QStringLiteral("SETTEMBRE"),
      QStringLiteral("OTTOBRE"), QStringLiteral("NOVEMBRE"), QStringLiteral("DICEMBRE")};
  return mesi;
}

// The lambda and the window both keep a reference to `ambiente`, which must therefore outlive the
// window.
QVSTDM10::QVSTDM10(platform::Ambiente& ambiente)
    : QVSTDM10(ambiente, [&ambiente](int anno, int modo, returns::Parametri_Form& parametri) {
        return Apri_ParDm10(ambiente, anno, modo, parametri);
      }) {}

QVSTDM10::QVSTDM10(platform::Ambiente& ambiente, Mostra_ParDm10 mostraParametri,
                   Esecuzioni_QVSTDM10 esecuzioni)
    : Form(ambiente.host(), QStringLiteral("QVSTDM10"),
           QStringLiteral("GENERAZIONE RILEVAZIONI MENSILI UniEmens - DMA - DM10")),
      ambiente_(ambiente),
      mostraParametri_(std::move(mostraParametri)),
      esecuzioni_(std::move(esecuzioni)) {
  // The additional-information dialog, for the year of the returns.
  Mostra_Dialogo_Cococo = [this](int modo, Scambio_Cococo& scambio) {
    // The year is taken when the dialog opens, not when the window is built, so a later change of
    // Anno_Sel counts; a text that is no number gives 0. Only Periodo comes back from the dialog.
    Scambio_Dialogo_Cococo dialogo{scambio.Titolo, scambio.Periodo, Anno_Sel.text().trimmed().toInt()};
    Apri_Cococo(ambiente_, modo, dialogo);
    scambio.Periodo = dialogo.Testo;
  };
  Anno_Sel.setMaxLength(4);
  Anno_Pre.setMaxLength(4);
  Cod_In.setMaxLength(20);
  Cod_Fi.setMaxLength(20);
  Sep_Campo.setMaxLength(3);
  CmdOk.setDefault(true);
  CmdExit.setCancel(true);
  // Tipo_Rilevazione still has its initial value here, so the button first reflects the
  // "UniEMens-Dma2" job.
  CmdOk.setEnabled(Esecuzione_Disponibile());
  collegaEventi();
  collegaCampi();
}

QVSTDM10::~QVSTDM10() = default;

// The range is tested before the array is indexed, since an index outside 0 to 4 would be
// undefined behaviour. An empty function in the slot counts as no run.
bool QVSTDM10::Esecuzione_Disponibile() const {
  return Tipo_Rilevazione >= 0 && Tipo_Rilevazione < int(esecuzioni_.Lavori.size()) &&
         bool(esecuzioni_.Lavori[std::size_t(Tipo_Rilevazione)]);
}

// Both DMA jobs share one run. An empty factory empties their two slots, which turns those jobs
// off, and the other jobs are untouched. The window keeps its own copy of the table, so the branch
// has to be registered before the table is handed over.
void Esecuzioni_QVSTDM10::Registra_Ramo_DMA(Fabbrica_Ramo_DMA fabbrica) {
  Ramo = std::move(fabbrica);
  std::function<void(QVSTDM10&)> corsa;
  // The test is on `Ramo`, because `fabbrica` has already been moved from.
  if (Ramo) corsa = [](QVSTDM10& f) { Esegui_Corsa_Dma(f); };
  Lavori[Lavoro_Dma1] = corsa;
  Lavori[Lavoro_UniEmens_Dma2] = corsa;
}

void QVSTDM10::onLoad() {
  shell::Globali& g = shell::globali(ambiente_);
  bool database = false;
  try {
    g.Path_Programma = shell::Leggi_Path_Programma(ambiente_);
    g.Cod_Area = QStringLiteral("RET");
    LRecDma = 1900;
    LRecTmp = 10000;
    LRecTmp_Ems = 50;
    g.Cod_Programma = kCodiceProgramma;
    Lunghezze_Campi_Aree.fill(QString());
    shell::leggi_Parametri_Generali(ambiente_);
    // Set before the schools are read: Leggi_Scuole_Istituto replaces these two only when the
    // fiscal code is empty or the principal institute is found.
    Cod_Mec_Scuola = g.Cod_Mec_Scuola;
    Cod_Fis_Scuola = g.Cod_Fis_Scuola;
    QString nessuno;
    Leggi_Mesi(0, nessuno);
    impostaLarghezze();
    caricaOpzioni();

    // From here on a failure is passed to the load-error handler as one of the second stage.
    database = true;
    // Needs the year that caricaOpzioni put in the field. Without parameters for it the window
    // does not go on loading.
    if (!leggi_Parametri_Area(Anno_Sel.text())) throw shell::Fine_Programma();
    Leggi_Scuole_Istituto();
    Leggi_Strutture_Ret();
    Leggi_Tipi_Nomine();
    Leggi_Giorni_Festivi(ambiente_, Festivi);
    Tp_st(Lavoro_UniEmens_Dma2).setValue(true);
    Tipo_Rilevazione = Lavoro_UniEmens_Dma2;

    QString descrizione;
    output::Imposta_Stampante(ambiente_, descrizione);
    Nome_Stampante.setCaption(descrizione);
  } catch (const shell::Fine_Programma&) {
    // A clause of its own keeps the request to end the program away from the general handler
    // below, which would report it as a loading error.
    throw;
  } catch (const std::exception& e) {
    shell::Errore_Caricamento_Form(host(), database, e);
  }
}

// The widths are cut two digits at a time: "10060706..." reads 10, 6, 7, 6. The copy in `Arrays`
// must be complete before it is parsed. Element 5 is set afterwards and stays out of that parsing;
// its two strings hold six two-digit entries each and must keep the same count.
void QVSTDM10::impostaLarghezze() {
  for (std::size_t i = 0; i < kLarghezzeAree.size(); ++i) {
    Lunghezze_Campi_Aree[i] = kLarghezzeAree[i];
    Arrays.Lunghezze_Campi_Aree[i] = kLarghezzeAree[i];
  }
  output::Carica_Lunghezze_Aree(Arrays.Lunghezze_Campi_Aree, Arrays.Lunghezze);
  Arrays.Campi_In_Stampa[5] = QStringLiteral("010206030405");
  Lunghezze_Campi_Aree[5] = QStringLiteral("032901020785");
}

void QVSTDM10::caricaOpzioni() {
  const shell::Globali& g = shell::globali(ambiente_);
  // The flag stays at 1 while the code changes the controls and returns to 0 at the end, so new
  // starting values belong between the two.
  Arrays.Caricamento_In_Corso = 1;
  dstampa(0).setValue(true);
  St_Totali = 1;
  Riga_Sep.setValue(0);
  Elimina.setValue(0);
  Elimina.setVisible(false);
  Azzera.setValue(1);
  Azzera.setVisible(false);
  Cambia_Segno.setEnabled(false);
  Dma_Pregresse.setVisible(false);
  Frm_Ret.setVisible(false);
  Frm_Ret.setEnabled(false);
  FrmTp_D.setVisible(false);
  Tp_D(0).setValue(true);
  Data_Stampa.setText(ambiente_.oggi().toString(QStringLiteral("dd/MM/yyyy")));
  // 124 is the character code of "|", so this text and `Br` have to change together.
  Sep_Campo.setText(QStringLiteral("124"));
  Br = QStringLiteral("|");
  Sep_Campo.setEnabled(false);
  Anno_Sel.setText(g.Anno_Selezionato);
  Anno_Pre.setText(g.Anno_Selezionato);
  Riepilogo.setVisible(false);
  Da_Log.setEnabled(false);
  Ok_Cud.setEnabled(false);
  Serv_Utente.setVisible(false);
  Arrays.Caricamento_In_Corso = 0;
}

void QVSTDM10::onUnload() {
  Valore_Lista.clear();
}

void QVSTDM10::Leggi_Mesi(int Id, QString& Stringa) {
  try {
    if (Id == 0) {
      for (platform::ComboBox* lista : {&Mese_Sel, &Mese_Pre}) {
        lista->clear();
        for (const QString& nome : Nomi_Mesi()) lista->addItem(nome);
      }
      const int m = ambiente_.oggi().month();
      // Proposes the month before today's, as a zero-based index: in July m is 7 and index 5 is
      // June. In January the lower bound of 0 keeps January.
      if (Mese_Sel.listIndex() < 0) Mese_Sel.setListIndex(std::max(m - 2, 0));
      // Two months back: July gives index 4, May. January and February would fall below 0 and take
      // 11, December.
      if (Mese_Pre.listIndex() < 0) Mese_Pre.setListIndex(m - 3 < 0 ? 11 : m - 3);
    } else if (Id >= 1 && Id <= 12) {
      Stringa = Nomi_Mesi().at(Id - 1);
    }
  } catch (const platform::Errore& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Mesi"), e);
  }
}

void QVSTDM10::Leggi_Scuole_Istituto() {
  // Emptied together with the list, because the two run in step: the school at list index n has
  // its code at character (n - 1) * 10, as the blank row adds nothing here.
  Valore_Lista.clear();
  Scuola_Sel.clear();
  Scuola_Sel.addItem(QString());
  try {
    platform::db::Recordset rs =
        ambiente_.connessione().query(QStringLiteral("SELECT * FROM tb_usr_user ORDER BY fs_user_id"));
    richiediRighe(rs);
    for (; !rs.eof(); rs.moveNext()) {
      const QString id = rs.text(QStringLiteral("fs_user_id"));
      const QString meccanografico = rs.text(QStringLiteral("fs_user_cod_mec"));
      const QString codice = rs.isNull(QStringLiteral("fs_user_cod_mec"))
                                 ? rs.text(QStringLiteral("fs_user_cod_mecd"))
                                 : meccanografico;
      // Exactly ten characters per school, or the later positions would shift: a longer code keeps
      // its last ten, and "ABC" gets seven blanks in front.
      Valore_Lista += codice.size() > 10 ? codice.right(10) : codice.rightJustified(10, QLatin1Char(' '));
      const QString tipo = rs.text(QStringLiteral("fs_user_tipo"));
      Scuola_Sel.addItem(id + kSep + tipo + kSep + rs.text(QStringLiteral("fs_user_nome")) + kSep +
                         meccanografico);
      const bool principale = !Variabili.Codici_Generali[0].isEmpty() && Variabili.Codici_Generali[0] == id &&
                              !rs.isNull(QStringLiteral("fs_user_cod_fis"));
      // With no fiscal code yet, the first school that has one supplies it; the principal
      // institute replaces it whenever its row comes. Both fields are set together so that they
      // name the same institute.
      if (Cod_Fis_Scuola.isEmpty() || principale) {
        Cod_Fis_Scuola = rs.text(QStringLiteral("fs_user_cod_fis")).trimmed();
        Cod_Mec_Scuola = meccanografico + kSep + tipo;
      }
    }
  } catch (const platform::Errore& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Scuole_Istituto"), e);
  }
  // Outside the try, so the blank row is selected even when the reading failed partway; rows added
  // before the failure stay in the list.
  Scuola_Sel.setListIndex(0);
}

void QVSTDM10::Leggi_Tipi_Nomine() {
  Tipo_Nomina_Sel.clear();
  Tipo_Nomina_Sel.addItem(QString());
  try {
    platform::db::Recordset rs =
        ambiente_.connessione().query(QStringLiteral("SELECT * FROM tb_per_tnom ORDER BY fs_tnom_id"));
    // Checked after the blank row went in, so an empty table still leaves a list that can be
    // selected below.
    richiediRighe(rs);
    for (; !rs.eof(); rs.moveNext())
      Tipo_Nomina_Sel.addItem(rs.text(QStringLiteral("fs_tnom_id")) + kSep +
                              rs.text(QStringLiteral("fs_tnom_desc")));
  } catch (const platform::Errore& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Tipi_Nomine"), e);
  }
  Tipo_Nomina_Sel.setListIndex(0);
}

void QVSTDM10::Leggi_Strutture_Ret() {
  Struttura_Sel.clear();
  Struttura_Sel.addItem(QString());
  try {
    platform::db::Recordset rs =
        ambiente_.connessione().query(QStringLiteral("SELECT * FROM tb_sti_stru_liq ORDER BY fs_strl_id"));
    richiediRighe(rs);
    for (; !rs.eof(); rs.moveNext())
      Struttura_Sel.addItem(rs.text(QStringLiteral("fs_strl_id")) + kSep +
                            rs.text(QStringLiteral("fs_strl_des")));
  } catch (const platform::Errore& e) {
    // Only platform errors stop here; any other exception passes on to the handler in onLoad.
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Strutture_Retributive"), e);
  }
  Struttura_Sel.setListIndex(0);
}

}  // namespace returns::monthly
