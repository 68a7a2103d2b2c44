/*
 * Runs the window that turns accessory pay into a DMA XML file and a printed list. Loading reads
 * the year's parameters from the shared ini file and then fills the school, structure and
 * appointment lists; leaving the year box or closing the parameters dialog reads the parameters
 * again. The OK button checks them one after another, stops at the first that is missing, then
 * opens the print device, starts the XML through Uscita_Xml and hands the scan to EsaminaRecord.
 * The methods share members: Cod_Parametri and Posizioni_Inps belong to the last year read,
 * Anno_Ril, Mese_Ril, Tq and TpV to one run. File and print end separately, so a failed file still
 * leaves a print closed with its totals.
 */
#include "returns/accessori/qvst_dma.h"

#include "output/dispositivo.h"
#include "output/separatore.h"
#include "output/stampante.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "platform/ini/ini.h"
#include "platform/paths/paths.h"
#include "returns/letture_invii.h"
#include "returns/monthly/qualifiche_inpdap.h"
#include "returns/par_dm10.h"
#include "returns/valori_dma.h"
#include "shell/fine_programma.h"
#include "shell/globali.h"
#include "shell/manuali.h"
#include "shell/messaggi.h"
#include "shell/numeri.h"
#include "shell/parametri.h"
#include "shell/tasti.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace returns::accessori {

namespace {

const QString kSep = QStringLiteral(" - ");
const QString kAmbiente = QStringLiteral("AMBIENTE");

// A list filler: an empty table is reported as its first row missing.
void richiediRighe(const platform::db::Recordset& rs) {
  // The list fillers catch this after adding their blank first row, so an empty table is told to
  // the user and the list still has a row 0 to select.
  if (rs.eof()) throw platform::Errore(platform::codici::NessunRecordCorrente);
}

// A fixed-width value keeps the blanks it begins with; only its end is trimmed.
QString aDestra(const QString& testo) {
  // Leading blanks are kept because callers cut the text by position: ten blanks followed by "12"
  // must still give an empty first code and "12" as the second. A text of blanks alone becomes
  // empty, which callers read as "not set".
  QString t = testo;
  while (t.endsWith(QLatin1Char(' '))) t.chop(1);
  return t.trimmed().isEmpty() ? QString() : t;
}

// Tasto_CmdOk takes a code for which this holds as not filled in.
bool zero(const QString& testo) {
  return shell::Valore_Iniziale(testo.trimmed()) == 0;
}

}  // namespace

QVST_DMA::QVST_DMA(platform::Ambiente& ambiente)
    : QVST_DMA(ambiente, [&ambiente](int anno, int modo, returns::Parametri_Form& parametri) {
        // The lambda keeps a reference to `ambiente`, which therefore has to outlive the window.
        // The other constructor accepts a different way of showing the parameters dialog.
        return Apri_ParDm10(ambiente, anno, modo, parametri);
      }) {}

QVST_DMA::QVST_DMA(platform::Ambiente& ambiente, monthly::Mostra_ParDm10 mostraParametri)
    : Form(ambiente.host(), QStringLiteral("QVST_DMA"),
           QStringLiteral("GENERAZIONE RILEVAZIONE DMA DA COMPENSI ACCESSORI")),
      ambiente_(ambiente),
      mostraParametri_(std::move(mostraParametri)) {
  Anno_Sel.setMaxLength(4);
  Anno_Pre.setMaxLength(4);
  Cod_In.setMaxLength(20);
  Cod_Fi.setMaxLength(20);
  Sep_Campo.setMaxLength(3);
  CmdOk.setDefault(true);
  CmdExit.setCancel(true);
  collegaEventi();
}

QVST_DMA::~QVST_DMA() = default;

void QVST_DMA::onLoad() {
  shell::Globali& g = shell::globali(ambiente_);
  bool database = false;
  try {
    g.Path_Programma = shell::Leggi_Path_Programma(ambiente_);
    g.Cod_Area = QStringLiteral("RET");
    g.Cod_Programma = QStringLiteral("403");
    shell::leggi_Parametri_Generali(ambiente_);
    Cod_Mec_Scuola = g.Cod_Mec_Scuola;
    Cod_Fis_Scuola = g.Cod_Fis_Scuola;
    Leggi_Mesi(0, QString());

    // While this flag is set, Clic_dstampa and lasciaAnnoSel return at once, so giving the
    // controls their first values neither switches the print options nor reads the parameters
    // ahead of time.
    caricamento_ = true;
    dstampa(0).setValue(true);
    Riga_Sep.setValue(0);
    Dma_Pregresse.setVisible(false);
    Frm_Ret.setVisible(false);
    Frm_Ret.setEnabled(false);
    Data_Stampa.setText(ambiente_.oggi().toString(QStringLiteral("dd/MM/yyyy")));
    // 124 is the decimal character code of "|": the box shows the code, while Br holds the
    // character itself. The two have to start in agreement.
    Sep_Campo.setText(QStringLiteral("124"));
    Br = QStringLiteral("|");
    Sep_Campo.setEnabled(false);
    Anno_Sel.setText(g.Anno_Selezionato);
    Anno_Pre.setText(g.Anno_Selezionato);
    caricamento_ = false;

    // From here on a failure is reported by Errore_Caricamento_Form as one that came after the
    // database stage began.
    database = true;
    // Has to come before the lists: Leggi_Scuole_Istituto compares every school with
    // Cod_Parametri[0], which this call fills. Without parameters for the year the window does not
    // open and the program is asked to end.
    if (!leggi_Parametri_Area(Anno_Sel.text())) throw shell::Fine_Programma();
    Leggi_Scuole_Istituto();
    Leggi_Strutture_Ret();
    Leggi_Tipi_Nomine();
    Tp_st(3).setValue(true);
    // Selects row 0 of the structure and appointment lists, so it has to follow the calls that
    // fill them.
    Clic_Tp_st();

    QString descrizione;
    output::Imposta_Stampante(ambiente_, descrizione);
    Nome_Stampante.setCaption(descrizione);
  } catch (const shell::Fine_Programma&) {
    // Passed on untouched, so that a request to end the program is not reported as a loading
    // error.
    throw;
  } catch (const std::exception& e) {
    shell::Errore_Caricamento_Form(host(), database, e);
  }
}

void QVST_DMA::onUnload() {
  // Leggi_Scuole_Istituto only appends to this text; if it stayed filled, a second load of the
  // same window would find its ten-character slots shifted.
  Testo_Appoggio.clear();
}

void QVST_DMA::collegaEventi() {
  Tp_st(3).onClick = [this] { Clic_Tp_st(); };
  Dma_Pregresse.onClick = [this] { Clic_Dma_Pregresse(); };
  Dma_Pregresse.onGotFocus = [this] { Frm_Ret.setEnabled(Dma_Pregresse.isTicked()); };
  for (const int i : dstampa.indexes()) {
    // The index is captured by value, so each button reports its own position after the loop has
    // ended.
    dstampa(i).onClick = [this, i] { Clic_dstampa(i); };
    dstampa(i).onGotFocus = [this] { setStatusText(QString()); };
  }
  Anno_Sel.onGotFocus = [this] { Anno_Sel.selectAll(); };
  Anno_Sel.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 1); };
  Anno_Sel.onLostFocus = [this] { lasciaAnnoSel(); };
  Anno_Pre.onGotFocus = [this] { Anno_Pre.selectAll(); };
  Anno_Pre.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 1); };
  Anno_Pre.onLostFocus = [this] { lasciaAnnoPre(); };
  shell::Casella_Cognome(Cod_In);
  shell::Casella_Cognome(Cod_Fi);
  Data_Stampa.onGotFocus = [this] { Data_Stampa.selectAll(); };
  shell::Tasti_Data(ambiente_, Data_Stampa);
  Sep_Campo.onLostFocus = [this] { lasciaSepCampo(); };
  scegli.onClick = [this] { Nome_Stampante.setCaption(output::Scegli_Stampante(ambiente_)); };
  Altre_Sel4.onClick = [this] { tastoParametri(); };
  Help.onClick = [this] {
    shell::Apri_Manuale(ambiente_, QStringLiteral("403"), QString(), caption(), name());
  };
  CmdOk.onClick = [this] { Tasto_CmdOk(); };
  CmdExit.onClick = [this] { unload(); };
}

void QVST_DMA::Leggi_Mesi(int Id, const QString&) {
  if (Id != 0) return;
  try {
    Mese_Sel.clear();
    Mese_Pre.clear();
    for (const QString& nome : monthly::Nomi_Mesi()) {
      Mese_Sel.addItem(nome);
      Mese_Pre.addItem(nome);
    }
    // The blank row after the twelve months has index 12 and means the whole past year;
    // Controlla_Periodo_V1 tests for that index.
    Mese_Pre.addItem(QString());
    // Proposes the month before today's. Months count from 1 and rows from 0, hence the 2: in
    // March 3 - 2 = 1, February. In January the result would be -1 and is held at 0, so January
    // itself is proposed.
    if (Mese_Sel.listIndex() < 0) Mese_Sel.setListIndex(std::max(ambiente_.oggi().month() - 2, 0));
    if (Mese_Pre.listIndex() < 0) Mese_Pre.setListIndex(12);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Mesi"), e);
  }
}

// ---- Parameters ---------------------------------------------------------------------------------

bool QVST_DMA::leggi_Parametri_Area(const QString& Anno) {
  // With exactly four digits required, the toInt below cannot fail. The method gathers everything
  // in local variables and assigns the members at the end, so a refused year or a failed read
  // leaves the window with the parameters it had.
  static const QRegularExpression quattroCifre(QStringLiteral("^[0-9]{4}$"));
  const QString anno = Anno.trimmed();
  if (!quattroCifre.match(anno).hasMatch()) {
    host().messageBox(QStringLiteral("L'anno <") + Anno +
                          QStringLiteral("> non è valido: indicare l'anno con quattro cifre."),
                      platform::mb::Information, caption());
    return false;
  }
  const int y = anno.toInt();
  const QString mancanti =
      QStringLiteral("I parametri dell'anno ") + anno + QStringLiteral(" non sono stati impostati. Impossibile continuare.");
  try {
    const QString file = shell::File_Ini_Condiviso(ambiente_);
    const QString sezione = Sezione_Dm10(y);
    if (aDestra(platform::ini::readString(file, sezione, Chiave_Parametri)).isEmpty()) {
      // Shown once: a person who cannot fill the codes in can still leave.
      returns::Parametri_Form proposta{};
      // What the dialog puts in `proposta` is not used: the values count once they are in the ini
      // file, which is read again just below.
      mostraParametri_(y, 0, proposta);
    }
    // The values come back in the order of the keys, and the indexes of `v` below depend on it; a
    // new key belongs at the end of the list.
    const QStringList v = platform::ini::readStrings(
        file, sezione,
        {Chiave_Parametri, Chiave_Comp_Ordin, Chiave_Comp_Acces, Chiave_Path_Files, Chiave_Codice_Ateco,
         Chiave_Tipo_Contribuzione, Chiave_Strutture_Su_V1, Chiave_Si_Ret_Eff});
    std::array<QString, 5> pf{};
    pf[1] = aDestra(v.at(0));
    // Second test of the same key, after the dialog had its chance. No member has been assigned
    // yet.
    if (pf[1].isEmpty()) {
      host().messageBox(mancanti, platform::mb::Information, caption());
      return false;
    }
    pf[2] = aDestra(v.at(1));
    pf[3] = aDestra(v.at(2));
    pf[4] = v.at(3).trimmed();
    const QString ateco = v.at(4).trimmed();
    if (v.at(5).trimmed().isEmpty())
      platform::ini::writeStringIfEmpty(file, sezione, Chiave_Tipo_Contribuzione, QStringLiteral("71"));
    QString strutture = v.at(6);
    // Brings the text to exactly 160 characters: a shorter or absent one is filled with "0" on the
    // right, a longer one is cut. The two slices taken below then always have their full 40
    // characters.
    if (strutture.size() != 160) strutture = strutture.leftJustified(160, QLatin1Char('0'), true);
    if (v.at(7).trimmed().isEmpty())
      platform::ini::writeStringIfEmpty(file, sezione, Chiave_Si_Ret_Eff, QStringLiteral("1"));
    const QString produttore = platform::ini::readString(file, kAmbiente, QStringLiteral("Cf_Brondal")).trimmed();

    // Everything read: the window takes the year.
    Parametri_Form = pf;
    Par_Dialogo = y;
    Codice_Ateco = ateco;
    // Keeps characters 0-39 and 80-119 of the 160, so position 80 of the ini text becomes position
    // 40 here.
    Str_Su_V1 = strutture.mid(0, 40) + strutture.mid(80, 40);
    Cf_Brondal = produttore;
    Passa_Par_A_Variabili();
    // Set last, and only on success: lasciaAnnoSel relies on it being a year whose parameters were
    // accepted.
    annoLetto_ = anno;
    return true;
  } catch (const std::exception& e) {
    // Only a platform error carries a number of its own; any other exception is shown with the
    // internal error number.
    const auto* errore = dynamic_cast<const platform::Errore*>(&e);
    const long n = errore != nullptr ? errore->numero() : shell::Errore_Interno;
    host().messageBox(QStringLiteral("Si è verificato l'errore") + shell::Str(n) +
                          QStringLiteral(" in leggi_Parametri_Area"),
                      platform::mb::OkOnly);
    return false;
  }
}

void QVST_DMA::Passa_Par_A_Variabili() {
  // Everything is emptied first, so that a blank parameter of the new year does not leave the
  // previous year's code in force.
  Cod_Parametri.fill(QString());
  for (auto& p : Posizioni_Inps) p.fill(QString());
  if (!Parametri_Form[1].trimmed().isEmpty()) {
    // Padding to 40 lets the four codes be cut at 0, 10, 20 and 30 even when the ini text, trimmed
    // at its end, is shorter: "12" gives "12" and three empty codes.
    Parametri_Form[1] = Parametri_Form[1].leftJustified(40, QLatin1Char(' '), true);
    for (int i = 0; i < 4; ++i) Cod_Parametri[std::size_t(i)] = Parametri_Form[1].mid(10 * i, 10).trimmed();
  }
  Cod_Parametri[4] = Parametri_Form[4].trimmed();
  for (std::size_t p = 0; p < 2; ++p) {
    // A reference, so the padded text also replaces the one in Parametri_Form. Element 2 (ordinary
    // pay) fills row 0 of Posizioni_Inps and element 3 (accessory pay) row 1; a blank text leaves
    // its row empty.
    QString& testo = Parametri_Form[p + 2];
    if (testo.trimmed().isEmpty()) continue;
    testo = testo.leftJustified(43, QLatin1Char(' '), true);
    int da = 0;
    for (std::size_t c = 0; c < Larghezze_Posizione.size(); ++c) {
      // Each field starts where the one before it ended, so the order and widths in
      // Larghezze_Posizione define the layout. The pieces are not trimmed.
      Posizioni_Inps[p][c] = testo.mid(da, Larghezze_Posizione[c]);
      da += Larghezze_Posizione[c];
    }
  }
}

void QVST_DMA::Crea_Tot_Giorni_Mesi(const QString& Anno) {
  Giorni_Mesi.fill(0);
  const int y = int(shell::Valore_Iniziale(Anno));
  for (int m = 1; m <= 12; ++m) {
    if (m == 2) {
      const QDate primo(y, 2, 1);
      // Counting the days from 1 February to 1 March settles leap years: 29 for 2024, 28 for 2023.
      // A year QDate rejects, such as 0, gets 28. Slot 0 of the table stays 0, so months index it
      // directly from 1 to 12.
      Giorni_Mesi[2] = primo.isValid() ? int(primo.daysTo(QDate(y, 3, 1))) : 28;
    } else if (m == 4 || m == 6 || m == 9 || m == 11) {
      Giorni_Mesi[std::size_t(m)] = 30;
    } else {
      Giorni_Mesi[std::size_t(m)] = 31;
    }
  }
}

void QVST_DMA::lasciaAnnoSel() {
  setStatusText(QString());
  if (caricamento_) return;
  // A successful read has already moved annoLetto_ to the typed year; a refused one leaves it on
  // the last accepted year, which the lines below put back.
  if (leggi_Parametri_Area(Anno_Sel.text())) return;
  // The year typed has no parameters: the box takes back the year it held.
  Anno_Sel.setText(annoLetto_);
  leggi_Parametri_Area(annoLetto_);
}

void QVST_DMA::lasciaAnnoPre() {
  setStatusText(QString());
  const QString anno = Anno_Pre.text();
  QString messaggio;
  // These are text comparisons, which agree with numeric order when both years have four digits.
  // An empty box sorts before "2001" and so gets the second message.
  if (anno > Anno_Sel.text())
    messaggio = QStringLiteral("L'anno scelto non può essere superiore all'anno corrente");
  else if (anno < QLatin1String("2001"))
    messaggio = QStringLiteral("L'anno scelto non può essere precedente al 2001");
  if (messaggio.isEmpty()) return;
  host().messageBox(messaggio, platform::mb::Information, caption());
  Anno_Pre.setFocus();
}

void QVST_DMA::lasciaSepCampo() {
  // When no separator comes back, Br keeps the one it had.
  if (const std::optional<QString> separatore = output::Lascia_Separatore(Sep_Campo)) Br = *separatore;
}

void QVST_DMA::tastoParametri() {
  returns::Parametri_Form parametri{};
  mostraParametri_(Par_Dialogo, 0, parametri);
  // The dialog's output is ignored here too; reading the ini file again is what brings changed
  // parameters into the window.
  leggi_Parametri_Area(Anno_Sel.text());
}

// ---- Options ------------------------------------------------------------------------------------

void QVST_DMA::Clic_Tp_st() {
  Riga_Sep.setHint(QStringLiteral("Separa i record con una riga di separazione"));
  Riga_Sep.setValue(0);
  for (platform::Control* c : std::initializer_list<platform::Control*>{
           &Scuola_Sel, &Struttura_Sel, &Tipo_Nomina_Sel, &Frm_Direzione, &Data_Stampa})
    c->setEnabled(true);
  Lb_Tp_Nomina.setCaption(QStringLiteral("Tipo Nomina"));
  Lb_Data.setCaption(QStringLiteral("Data Esecutività"));
  Dma_Pregresse.setVisible(true);
  Frm_Ret.setVisible(true);
  Struttura_Sel.setListIndex(0);
  Tipo_Nomina_Sel.setListIndex(0);
}

void QVST_DMA::Clic_Dma_Pregresse() {
  if (Dma_Pregresse.isTicked()) {
    Frm_Ret.setEnabled(true);
    // Option 2 is the proposed kind of past period; Controlla_Periodo_V1 turns it into TpV 5.
    Tp_Var(2).setValue(true);
    // The month of liquidation is locked but still in use: the period check compares the past
    // month with it and the confirmation text names it.
    Mese_Sel.setEnabled(false);
  } else {
    Frm_Ret.setEnabled(false);
    Mese_Sel.setEnabled(true);
  }
}

void QVST_DMA::Clic_dstampa(int indice) {
  if (caricamento_) return;
  // Index 0 is the printer, 1 the screen, 2 the file: a printer can be chosen only for the first,
  // a separator typed only for the last.
  scegli.setEnabled(indice == 0);
  Sep_Campo.setEnabled(indice == 2);
}

// ---- Lists --------------------------------------------------------------------------------------

void QVST_DMA::Leggi_Scuole_Istituto() {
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
      // Every school takes exactly ten characters, in list order, so row n of Scuola_Sel (row 0 is
      // the blank one) has its code at 10 * (n - 1): row 3 starts at 20. A longer code keeps its
      // last ten characters, a shorter one gets blanks in front. Skipping a school here would
      // shift all that follow.
      Testo_Appoggio += codice.size() > 10 ? codice.right(10) : codice.rightJustified(10, QLatin1Char(' '));
      const QString tipo = rs.text(QStringLiteral("fs_user_tipo"));
      Scuola_Sel.addItem(id + kSep + tipo + kSep + rs.text(QStringLiteral("fs_user_nome")) + kSep +
                         meccanografico);
      const bool senzaCf = rs.isNull(QStringLiteral("fs_user_cod_fis"));
      // Fallback used while no fiscal code is known: the first school that has one provides it.
      // Each school met before that without a code is told, and the scan goes on.
      if (Cod_Fis_Scuola.isEmpty()) {
        Cod_Mec_Scuola = meccanografico + kSep + tipo;
        if (senzaCf)
          shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Scuole_Istituto"),
                                   platform::Errore(platform::codici::UsoNonValidoNull));
        else
          Cod_Fis_Scuola = rs.text(QStringLiteral("fs_user_cod_fis")).trimmed();
      }
      // The main institute named in the parameters wins over the fallback and over the general
      // settings, wherever it stands in the order. If its fiscal code is null, the values already
      // found remain.
      if (!Cod_Parametri[0].isEmpty() && Cod_Parametri[0] == id && !senzaCf) {
        Cod_Fis_Scuola = rs.text(QStringLiteral("fs_user_cod_fis")).trimmed();
        Cod_Mec_Scuola = meccanografico + kSep + tipo;
      }
    }
  } catch (const platform::Errore& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Scuole_Istituto"), e);
  }
  // Reached after an error as well; the blank row was added before the query, so index 0 exists.
  Scuola_Sel.setListIndex(0);
}

void QVST_DMA::Leggi_Strutture_Ret() {
  Struttura_Sel.clear();
  Struttura_Sel.addItem(QString());
  try {
    platform::db::Recordset rs =
        ambiente_.connessione().query(QStringLiteral("SELECT * FROM tb_sti_stru_liq ORDER BY fs_strl_id"));
    richiediRighe(rs);
    for (; !rs.eof(); rs.moveNext())
      Struttura_Sel.addItem(rs.text(QStringLiteral("fs_strl_id")) + kSep + rs.text(QStringLiteral("fs_strl_des")));
  } catch (const platform::Errore& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Strutture_Retributive"), e);
  }
  Struttura_Sel.setListIndex(0);
}

void QVST_DMA::Leggi_Tipi_Nomine() {
  Tipo_Nomina_Sel.clear();
  Tipo_Nomina_Sel.addItem(QString());
  try {
    platform::db::Recordset rs =
        ambiente_.connessione().query(QStringLiteral("SELECT * FROM tb_per_tnom ORDER BY fs_tnom_id"));
    richiediRighe(rs);
    for (; !rs.eof(); rs.moveNext())
      Tipo_Nomina_Sel.addItem(rs.text(QStringLiteral("fs_tnom_id")) + kSep + rs.text(QStringLiteral("fs_tnom_desc")));
  } catch (const platform::Errore& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Tipi_Nomine"), e);
  }
  Tipo_Nomina_Sel.setListIndex(0);
}

// ---- The run ------------------------------------------------------------------------------------

int QVST_DMA::Controlla_Periodo_V1() {
  // Tq becomes "E0" for the current period and "V1" for a past one. In the first case nothing else
  // is touched and Mese_Ril stays as Tasto_CmdOk set it.
  Tq = QStringLiteral("E0");
  if (!Dma_Pregresse.isTicked()) return Periodo_Valido;
  Tq = QStringLiteral("V1");
  // Maps the chosen option to its code by position: option 3 gives 6. If no option is on, TpV
  // keeps the 0 given by Tasto_CmdOk.
  static const int codici[] = {1, 2, 5, 6, 7};
  for (int i = 0; i < 5; ++i) {
    if (Tp_Var(i).value()) {
      TpV = codici[i];
      break;
    }
  }
  const bool tuttoLAnno = Mese_Pre.listIndex() == 12;
  // Months are compared only within the same year. With March as the liquidation month (index 2),
  // March is refused and February (1) accepted. The whole-year row has to be excepted, since its
  // index 12 is above that of every month.
  if (Anno_Ril == Anno_Sel.text() && Mese_Pre.listIndex() >= Mese_Sel.listIndex() && !tuttoLAnno) {
    host().messageBox(QStringLiteral("Attenzione! Il <Mese Precedente da Rilevare> non può essere maggiore o "
                                     "uguale al <Mese di Liquidazione>."),
                      platform::mb::Information, caption());
    return Periodo_Mese_Non_Precedente;
  }
  // Replaces the liquidation month set by Tasto_CmdOk with the past one, in two digits: index 4
  // gives "05". The whole-year row gives "13".
  Mese_Ril = QString::number(Mese_Pre.listIndex() + 1).rightJustified(2, QLatin1Char('0'));
  QString testo = QStringLiteral("Attenzione,") + shell::ACapo +
                  QStringLiteral("con le impostazioni attuali verranno rilevate le retribuzioni");
  if (!Mese_Pre.text().isEmpty()) testo += QStringLiteral(" del mese di <") + Mese_Pre.text();
  testo += QLatin1Char(' ') + Anno_Ril + QStringLiteral("> sulla DMA del mese di <") + Mese_Sel.text() +
           QLatin1Char(' ') + Anno_Sel.text() + QStringLiteral(">.(Quadri V1)") + shell::ACapo +
           QStringLiteral("Confermi ?");
  if (host().messageBox(testo, platform::mb::YesNo, QStringLiteral("Attenzione")) == platform::mb::No)
    return Periodo_Non_Confermato;
  return Periodo_Valido;
}

void QVST_DMA::Tasto_CmdOk() {
  platform::Host& h = host();
  // Shows the message first and then moves the focus, so the user lands on the control where the
  // matter can be put right.
  const auto rifiuta = [&](const QString& testo, int stile, const QString& titolo, platform::Control& focus) {
    h.messageBox(testo, stile, titolo);
    focus.setFocus();
  };
  const QString critico_Parametri = QStringLiteral(". Impossibile Continuare.");

  Nome_File_Xml.clear();
  output::dispositivo(ambiente_).Tipo_Carattere_Richiesto.clear();
  setStatusText(QString());
  // Cleared on every run, because Controlla_Periodo_V1 sets it only for a past period.
  TpV = 0;
  Anno_Ril = Dma_Pregresse.isTicked() ? Anno_Pre.text() : Anno_Sel.text();
  Mese_Ril = QString::number(Mese_Sel.listIndex() + 1).rightJustified(2, QLatin1Char('0'));
  // A starting surname alone stands for both ends of the range.
  if (Cod_Fi.text().isEmpty() && !Cod_In.text().isEmpty()) Cod_Fi.setText(Cod_In.text());

  // 1: the surname range.
  const QString in = Cod_In.text();
  const QString fi = Cod_Fi.text();
  // The end is cut to the length of the start before comparing, so "B" to "BA" passes and "BIA" to
  // "B" is refused. With only the end filled in, two empty texts are compared and the range is
  // accepted.
  if (!(fi + in).isEmpty() && fi.left(in.size()) < in) {
    rifiuta(QStringLiteral("Il Cognome Finale deve essere maggiore del Cognome Iniziale"),
            platform::mb::Information, caption(), Cod_In);
    return;
  }
  // 2: the output folders.
  int fine = 0;
  Verifica_Esistenza_Path_Archivi(fine);
  if (fine == 1) {
    Altre_Sel4.setFocus();
    return;
  }
  // 3 to 11: the institute and the people of the parameters.
  const QString istituto = Cod_Parametri[0];
  if (zero(istituto)) {
    rifiuta(QStringLiteral("Attenzione, non esiste il codice dell'ambiente di Lavoro Principale. Impossibile "
                           "Continuare."),
            platform::mb::Critical, QString(), Altre_Sel4);
    return;
  }
  QString valore;
  Leggi_Id_Scuola_Istituto(ambiente_, istituto, valore, 2);
  // The length is taken on the untrimmed value, so a code padded with blanks is refused too.
  // `valore` is reused by the checks that follow, each reading it right after its own call.
  if (valore.trimmed().isEmpty() || valore.size() != 11) {
    rifiuta(QStringLiteral("Attenzione, non esiste il codice fiscale sull'ambiente di Lavoro <") + istituto +
                QLatin1Char('>') + critico_Parametri,
            platform::mb::Critical, QString(), Altre_Sel4);
    return;
  }
  Leggi_Id_Scuola_Istituto(ambiente_, istituto, valore, 8);
  if (valore.trimmed().isEmpty()) {
    rifiuta(QStringLiteral("Attenzione, non esiste il C.A.P. del Comune sull'ambiente di Lavoro <") + istituto +
                QLatin1Char('>') + critico_Parametri,
            platform::mb::Critical, QString(), Altre_Sel4);
    return;
  }
  Leggi_Id_Scuola_Istituto(ambiente_, istituto, valore, 5);
  if (valore.trimmed().isEmpty()) {
    rifiuta(QStringLiteral("Attenzione, non esiste il Telefono sull'ambiente di Lavoro <") + istituto +
                QLatin1Char('>') + critico_Parametri,
            platform::mb::Critical, QString(), Altre_Sel4);
    return;
  }
  if (Codice_Ateco.isEmpty() || zero(Codice_Ateco)) {
    rifiuta(QStringLiteral("Attenzione, non esiste il codice Ateco in Parametri. Impossibile Continuare."),
            platform::mb::Critical, QString(), Altre_Sel4);
    return;
  }
  if (zero(Cod_Parametri[1])) {
    rifiuta(QStringLiteral("Attenzione, non esiste il codice del Capo di Istituto in Parametri. Impossibile "
                           "Continuare."),
            platform::mb::Critical, QString(), Altre_Sel4);
    return;
  }
  // The call works on a copy, so the message below still names the code as the parameters hold it.
  QString persona = Cod_Parametri[1];
  Leggi_Id_Dipendente(ambiente_, persona, valore, 1);
  if (valore.trimmed().isEmpty() || valore.size() != 16) {
    rifiuta(QStringLiteral("Attenzione, non esiste il codice fiscale del Rappresentante Firmatario che "
                           "sottoscrive le Denunce <") +
                Cod_Parametri[1] + QLatin1Char('>') + critico_Parametri,
            platform::mb::Critical, QString(), Altre_Sel4);
    return;
  }
  if (zero(Cod_Parametri[3])) {
    rifiuta(QStringLiteral("Attenzione, non esiste il codice del Soggetto Abilitato alla trasmissione delle "
                           "denunce UniEmensInd in Parametri. Impossibile Continuare."),
            platform::mb::Critical, QString(), Altre_Sel4);
    return;
  }
  persona = Cod_Parametri[3];
  Leggi_Id_Dipendente(ambiente_, persona, valore, 1);
  if (valore.trimmed().isEmpty() || valore.size() != 16) {
    rifiuta(QStringLiteral("Attenzione, non esiste il codice fiscale del Soggetto Abilitato alla trasmissione "
                           "è errato <") +
                Cod_Parametri[3] + QLatin1Char('>') + critico_Parametri,
            platform::mb::Critical, QString(), Altre_Sel4);
    return;
  }
  // 12: the institute's INPDAP code.
  monthly::Leggi_Parametri_Stipendi(ambiente_, istituto, valore, 2);
  if (valore.size() < 5) {
    rifiuta(QStringLiteral("Attenzione, il codice Inpdap non esiste o è errato.(da Area Retribuzioni di Voved, "
                           "Menu File, Tabelle, Parametri di istituto). Impossibile Continuare."),
            platform::mb::Critical, QString(), CmdExit);
    return;
  }
  // 13: the INPS office of the ordinary pay.
  if (zero(Posizioni_Inps[0][1])) {
    rifiuta(QStringLiteral("Il codice della sede competente Inps è mancante o è errato. Impossibile proseguire"),
            platform::mb::Information, caption(), Altre_Sel4);
    return;
  }
  // The producer's fiscal code, element 025 of the file.
  if (Cf_Brondal.size() != 11 && Cf_Brondal.size() != 16) {
    rifiuta(QStringLiteral("Attenzione, non esiste il codice fiscale del produttore del software (Cf_Brondal in "
                           "AMBIENTE di BrondalReport.ini). Impossibile Continuare."),
            platform::mb::Critical, QString(), Altre_Sel4);
    return;
  }
  // 14: the element vocabulary.
  Verifica_Esistenza_file(ambiente_, caption(), false, File_Voci_UniEmens, monthly::File_Elementi(ambiente_),
                          fine);
  if (fine == 1) {
    Tp_st(3).setFocus();
    return;
  }
  // 15, 16: the past period.
  const int periodo = Controlla_Periodo_V1();
  if (periodo == Periodo_Mese_Non_Precedente) {
    Dma_Pregresse.setFocus();
    return;
  }
  if (periodo == Periodo_Non_Confermato) return;

  output::Stato_Dispositivo& d = output::dispositivo(ambiente_);
  d.Tipo_Dispositivo = dstampa(0).value()   ? output::Dispositivo_Stampante
                       : dstampa(1).value() ? output::Dispositivo_Video
                                            : output::Dispositivo_File;
  d.Separatore = Br;
  DMA_CA_Intestazione_Stampa(0);
  int risposta = 0;
  const output::Stampa_Finestra finestra{.Nome_File_Proposto = QStringLiteral("Stampa_DMA_INPDAP.txt"),
                                         .Titolo = caption(),
                                         .Solo_Testo = true};
  // A failed or cancelled opening of the device ends the run here, before any XML file has been
  // started.
  if (output::Init_Dispositivo(ambiente_, int(Righe_Testata[5].size()), risposta, finestra) == -1 ||
      risposta == 2)
    return;

  bool riuscito = true;
  try {
    Desc_Denuncia = QStringLiteral("DMA Com.Accessori");
    Crea_Tot_Giorni_Mesi(Anno_Ril);
    // The name has to be ready before Uscita_Xml is built on it, and the vocabulary before the
    // first records are written, since the tags take their names from it.
    Prepara_Nome_File_Xml();
    vocabolario_ = monthly::Vocabolario_Emens::Leggi_Installazione(ambiente_);
    uscita_ = std::make_unique<Uscita_Xml>(h, caption(), ambiente_.percorsi().toNative(Nome_File_Xml));
    // The window can run more than once; these two are emptied so that a new run takes nothing
    // over from the previous one.
    datiScuola_.reset();
    qualificheSegnalate_.clear();
    DMA_CA_Scrivi_Record_Vari(0, QString());
    DMA_CA_Scrivi_Record_Vari(1, QString());
    if (uscita_->guasto()) {
      // Not even the opening of the file could be written: nothing to scan for.
      uscita_->scarta();
      riuscito = false;
    } else {
      const platform::WorkScope lavoro(h, QStringLiteral("Elaborazione in corso..."));
      EsaminaRecord(fine);
      // The outcome of the scan is taken from fileRiuscito_; `fine` is not read again.
      riuscito = fileRiuscito_;
    }
  } catch (const std::exception& e) {
    riuscito = false;
    // The writer does not exist yet if the exception came from an earlier step, such as reading
    // the vocabulary.
    if (uscita_) uscita_->scarta();
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Tasto_CmdOk"), e);
  }
  uscita_.reset();

  setStatusText(QString());
  // Copied before the totals are printed, so the closing message depends on what the scan
  // produced. Zero means no group was printed, and then no totals are either.
  const int gruppi = PrRiga;
  if (gruppi != 0) {
    // With Riga_Sep ticked the records already have their separating lines; otherwise the rule
    // above the totals is printed here and Cr is set back by one.
    if (!Riga_Sep.isTicked()) {
      Output_Riga(Righe_Testata[5]);
      --Cr;
    }
    QString totali;
    DMA_CA_Riga_Di_Stampa(1, 0, QString(), QString(), QString(), Totali_Generali, totali);
    Stampa_Riga(totali);
    Output_Riga(Righe_Testata[5]);
  }
  // Tested before the empty result, so that a failed run without groups is not announced as "no
  // elements". Setting PrRiga to 0 also keeps Chiudi_dispositivo from announcing a finished print.
  if (!riuscito) {
    // The print is complete as far as it went; the run's end is the failure.
    PrRiga = 0;
    h.messageBox(QStringLiteral("Si sono verificati errori nella scrittura del file <") +
                     shell::Percorso_Nativo(ambiente_, Nome_File_Xml) +
                     QStringLiteral(">. Il file non è stato generato."),
                 platform::mb::Critical, caption());
  } else if (gruppi == 0) {
    h.beep();
    h.messageBox(QStringLiteral("Non Ci Sono Elementi che soddisfano le selezioni programmate."),
                 platform::mb::Information, caption());
  } else {
    h.beep();
    h.messageBox(
        QStringLiteral("Elaborazione Termina.") +
            QStringLiteral("Il file da controllare con il software dell'INPSè stato creato nel seguente "
                           "percorso ") +
            shell::Percorso_Nativo(ambiente_, Nome_File_Xml),
        platform::mb::Information, caption());
  }
  // Reads PrRiga, so the counter can be cleared only after it.
  Chiudi_dispositivo();
  PrRiga = 0;
  output::Ripristina_Carattere(ambiente_);
}

void QVST_DMA::Chiudi_dispositivo() {
  // Taken before the device is closed, so the choice of message below rests on the device the run
  // used.
  const int tipo = output::dispositivo(ambiente_).Tipo_Dispositivo;
  // Stays false if closing throws: the error is shown and the message of completion is left out.
  bool completo = false;
  try {
    completo = output::Chiudi_Disp_Stampa(ambiente_, Br);
  } catch (const std::exception& e) {
    const auto* errore = dynamic_cast<const platform::Errore*>(&e);
    host().messageBox(QStringLiteral("Si è verificato un errore nella Sub Chiudi_Dispositivo.L'elaboraz.ne riprende "
                                     "dal campo successivo:") +
                          shell::ACapo + shell::Str(errore ? errore->numero() : shell::Errore_Interno) +
                          QLatin1Char('-') + QString::fromUtf8(e.what()),
                      platform::mb::Critical);
  }
  if (!completo) return;
  // The screen gets no message of completion, nor does a run that printed nothing or failed,
  // because PrRiga is then 0.
  if (PrRiga > 0 && (tipo == output::Dispositivo_Stampante || tipo == output::Dispositivo_File)) {
    host().beep();
    host().messageBox(output::Testo_Fine_Elaborazione(ambiente_), platform::mb::Information, caption());
  }
}

}  // namespace returns::accessori
