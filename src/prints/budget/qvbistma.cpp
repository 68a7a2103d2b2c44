/*
 * Sets up, loads and closes the window that chooses the budget control prints for expenses, income
 * or documents. The constructor limits the input boxes, builds the date period and hooks up the
 * events. The load then settles the run mode in Test_E_U, reads the settings, fills the lists from
 * the database and applies the first saved print. That mode steers the captions, the default
 * widths and the branches taken. Column n means the same column in the captions, the tick boxes
 * and the two-digit width strings, so these tables must stay aligned.
 */
#include "prints/budget/qvbistma.h"

#include "output/definizioni.h"
#include "output/dispositivo.h"
#include "output/separatore.h"
#include "output/stampante.h"
#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "prints/budget/selezioni_bilancio.h"
#include "shell/codici_campo.h"
#include "shell/connessione_voved.h"
#include "shell/fine_programma.h"
#include "shell/globali.h"
#include "shell/manuali.h"
#include "shell/messaggi.h"
#include "shell/numeri.h"
#include "shell/parametri.h"
#include "shell/tasti.h"

#include <QDate>

namespace prints::budget {

namespace {

const QString kCodiceProgramma = QStringLiteral("301");

// The index is the column code, which is also the position of the column's pair in the width
// string. Moving an entry would put a caption beside another column's width.
const char* const kColonneUscite[Colonne_Area] = {"Numero Impegno",
                                                  "Data Impegno",
                                                  "Descrizione Imp.",
                                                  "Codice Creditore",
                                                  "Num. Provvedim.",
                                                  "Data Provvedim.",
                                                  "Organo Delib.",
                                                  "Importo Impegno",
                                                  "Anno Competenza",
                                                  "PrgCnt",
                                                  "Stato Impegno",
                                                  "Tipo Impegno",
                                                  "Progetto/Attività",
                                                  "Tipo/Conto/Sott",
                                                  "Nota su Conto",
                                                  "Importo su Conto",
                                                  "Descr. Creditore",
                                                  "Descr. Proget./Attività",
                                                  "Descr. Conto/Sottoconto",
                                                  "Libero 1",
                                                  "Libero 2",
                                                  "Libero 3",
                                                  "Libero 4",
                                                  "Libero 5"};

// The "Libero" entries hold unused codes, so that shared columns keep the index they have on the
// expense side, for example 7 for the amount and 13 for the account.
const char* const kColonneEntrate[Colonne_Area] = {
    "Numero Accert.to", "Data Accert.to", "Descrizione Acc.",  "codice Debitore",  "Num. Provvedim.",
    "Data Provvedim.",  "Organo Delib.",  "Importo Accert.to", "Anno Competenza",  "PrgCnt",
    "Stato Accert.to",  "Tipo Accert.to", "Libero 1",          "Aggr/Voce/Sott.",  "Libero 2",
    "Libero 3",         "Descr.Debitore", "Libero 4",          "Descr.Aggr./Voce", "Libero 5",
    "Libero 6",         "Libero 7",       "Libero 8",          "Libero 9"};

}  // namespace

// Each string holds two digits a column. In "051038..." column 0 is 5 wide, column 1 is 10 and
// column 2 is 38. The two main strings differ only at column 17, 30 against 10.
QString Lunghezze_Predefinite(int area, const QString& modo) {
  // Only "U" selects the expense widths; "E", "D" and "M" all take the other string.
  const bool uscite = modo == Modo_Uscite;
  switch (area) {
    case Area_Principale:
      return uscite ? QStringLiteral("051038060810041004010101030930103030301010101010")
                    : QStringLiteral("051038060810041004010101030930103010301010101010");
    case Area_Ordini:
      return uscite ? QStringLiteral("051038060810041004010101030930103030300430150403")
                    : QStringLiteral("051038060810041004010101030910103030300410100403");
    // Any other area gets this string in every mode. It has 27 pairs, not 24, so Colonne_Area must
    // not be used to walk it.
    default: return QStringLiteral("066006100610020202071030020202071030040202071030040202");
  }
}

QString Didascalia_Colonna(int n, const QString& modo) {
  // An index outside 0 to 23 gives a null string instead of reading past the tables.
  if (n < 0 || n >= Colonne_Area) return QString();
  // Here only "E" selects the income captions and every other mode gets the expense ones, the
  // reverse of the default taken for the widths.
  return QString::fromUtf8(modo == Modo_Entrate ? kColonneEntrate[n] : kColonneUscite[n]);
}

QVBISTMA::QVBISTMA(platform::Ambiente& ambiente, const QString& modo)
    : QVBISTMA(ambiente, modo, Estensioni_Predefinite()) {}

QVBISTMA::QVBISTMA(platform::Ambiente& ambiente, const QString& modo, Estensioni_QVBISTMA estensioni)
    : Form(ambiente.host(), QStringLiteral("QVBISTMA"),
           QStringLiteral("STAMPE DI CONTROLLO SU USCITE DI BILANCIO")),
      Test_E_U(modo),
      ambiente_(ambiente),
      estensioni_(std::move(estensioni)) {
  Anno_Sel.setMaxLength(4);
  Intesta_Stampa.setMaxLength(132);
  Filtro_Su_Descr.setMaxLength(60);
  // The limits 2, 2 and 3 match the widths of aggregate, item and sub-item in the account column.
  Tp(0).setMaxLength(2);
  Tp(1).setMaxLength(2);
  Tp(2).setMaxLength(3);
  for (const int i : Lc_A.indexes()) {
    Lc_A(i).setMaxLength(2);
    Lc_A(i).setText(QStringLiteral("00"));
  }
  for (const int i : Vis_Sel.indexes()) Vis_Sel(i).setMaxLength(2);
  CmdOk.setDefault(true);
  for (const char* voce : {"Descrizione ", "Cod. debitore/creditore", "Cod. Riscos./Pagam.", "Finanziato da",
                           "Organo deliberante", "Nota su Pagamento"})
    Filtro_su.addItem(QString::fromUtf8(voce));
  // The variation print comes with its own column dialog; until then its button stays off.
  Altri_Dati2.setEnabled(bool(estensioni_.VarBil));
  // Built in the body because it takes the date boxes, and before collegaEventi, which calls it.
  // DtIn and DtFi also read through this pointer without testing it.
  Periodo = std::make_unique<output::Periodo_Scelta>(
      ambiente_, *this, Da_Data, A_Data,
      output::Periodo_Scelta::Opzioni{
          .messaggioOrdine = QStringLiteral("La Data Finale deve essere superiore alla data Iniziale"),
          .rifiutaDataImpossibile = true,
          .nessunaDataVuota = true});
  collegaEventi();
  collegaCampi();
  collegaDocumenti();
}

QString QVBISTMA::DtIn() const {
  return Periodo->Data_Iniziale;
}
QString QVBISTMA::DtFi() const {
  return Periodo->Data_Finale;
}

QString QVBISTMA::Scuola_Scelta() const {
  return Scuola_Sel.text().left(4);
}

void QVBISTMA::collegaEventi() {
  Periodo->Collega();
  CmdExit.onClick = [this] { tastoFine(); };
  CmdOk.onClick = [this] { Tasto_CmdOk(); };
  // Mode and caption are read at the click, so the manual opens for the values that the load
  // settled, not for those passed at construction.
  Help.onClick = [this] { shell::Apri_Manuale(ambiente_, kCodiceProgramma, Test_E_U, caption(), name()); };
  scegli.onClick = [this] { Nome_Stampante.setCaption(output::Scegli_Stampante(ambiente_)); };
  Intesta_Stampa.onKeyPress = [](int& tasto) { output::Tasto_Descrizione_Stampa(tasto); };
}

void QVBISTMA::onLoad() {
  shell::Globali& g = shell::globali(ambiente_);
  // 0 before the database, 1 from its lists to the end of the load.
  int passo = 0;
  try {
    g.Path_Programma = shell::Leggi_Path_Programma(ambiente_);
    // An empty mode becomes "U" before it is copied to the globals, so every later test sees a
    // definite mode.
    if (Test_E_U.isEmpty()) Test_E_U = Modo_Uscite;
    g.Modo_Esecuzione = Test_E_U;
    g.Cod_Area = QStringLiteral("CNT");
    g.Cod_Programma = kCodiceProgramma;
    if (Test_E_U == Modo_Documenti_Bilancio) {
      // The pupils' selected school year, from the pupils' work area.
      g.Cod_Area = QStringLiteral("ALU");
      // Reads the general parameters under area "ALU" just to get the school year. The area must
      // return to "CNT" before the second read below, which loads the ones this window works with.
      shell::leggi_Parametri_Generali(ambiente_);
      Anno_Sc1.setText(g.Anno_Scol_Selezionato);
      bool numero = false;
      const int anno = g.Anno_Scol_Selezionato.trimmed().toInt(&numero);
      // The school year's second half: "2023" gives "2024", while text that is not a number leaves
      // the box empty.
      Anno_Sc2.setText(numero ? QString::number(anno + 1) : QString());
      Data_Riferimento.setText(QStringLiteral("01/09/") + g.Anno_Scol_Selezionato);
      g.Cod_Area = QStringLiteral("CNT");
    }
    if (g.Da_Menu == 0) shell::Imposta_Versione(ambiente_);
    shell::leggi_Parametri_Generali(ambiente_);
    leggi_Parametri_Area(*this);
    if (Modo_Documenti()) {
      preparaDocumenti();
      // Without the document settings no document can be made: the person gave up, the window closes.
      if (!Leggi_Parametri_Documenti()) {
        unload();
        return;
      }
    }
    Periodo->Svuota();
    Arrays.Parametri_Form[0] = QString(180, QLatin1Char('0'));
    Arrays.Parametri_Form[1] = QString(180, QLatin1Char('0'));
    applicaLunghezze();

    Arrays.Caricamento_In_Corso = 1;
    St_Totali.setValue(1);
    dstampa(0).setValue(true);
    Filtro_su.setListIndex(0);
    Data_Stampa.setText(ambiente_.oggi().toString(QStringLiteral("dd/MM/yyyy")));
    Sep_Campo.setText(QStringLiteral("124"));
    Br = QStringLiteral("|");
    Sep_Campo.setEnabled(false);
    Anno_Sel.setText(g.Anno_Selezionato);
    Vis_Sel(0).setEnabled(false);
    Vis_Sel(1).setEnabled(false);
    Ordina.setValue(1);

    // From here on a failure is reported as one that came after the database step began.
    passo = 1;
    if (g.Da_Menu == 0) shell::Apri_Data_Base_Voved(ambiente_);
    Personalizza_Form();
    Leggi_Scuole_Istituto();
    Leggi_Lista_Progetti();
    Leggi_Piano_Conti();
    Arrays.Caricamento_In_Corso = 0;
    if (Test_E_U == Modo_Mandati) {
      // The orders of the day.
      const QDate oggi = ambiente_.oggi();
      Da_Data.setText(oggi.toString(QStringLiteral("dd/MM/yyyy")));
      A_Data.setText(oggi.toString(QStringLiteral("dd/MM/yyyy")));
      // The period keeps its bounds as yyyyMMdd beside the dd/MM/yyyy text of the boxes: 5 March
      // 2024 is "20240305" here and "05/03/2024" there. Both are set before Leggi_Lista_Mandati,
      // which filters by the window's choices.
      Periodo->Data_Iniziale = oggi.toString(QStringLiteral("yyyyMMdd"));
      Periodo->Data_Finale = Periodo->Data_Iniziale;
      Arrays.Caricamento_In_Corso = 1;
      Leggi_Lista_Mandati();
    }
    if (Modo_Documenti()) Leggi_Lista_Testi();
  } catch (const std::exception& e) {
    // The flag is lowered because the exception may have skipped the line that does it. The load
    // then goes on below with the saved prints and the printer.
    Arrays.Caricamento_In_Corso = 0;
    shell::Errore_Caricamento_Form(host(), passo == 1, e);
  }

  output::Riempi_Lista_Stampe_Salvate(Stampa_Sel, Arrays.Stampe_Salvate);
  if (output::Stampe_Salvate_Esaurite(Arrays.Stampe_Salvate))
    host().messageBox(output::Avviso_Stampe_Esaurite(Sezione_Selezioni_Bilancio(Test_E_U)),
                      platform::mb::OkOnly);
  if (Stampa_Sel.listCount() > 0) {
    // The flag is up only while the index is set from code; the selection is then applied by the
    // explicit call with index 0.
    Arrays.Caricamento_In_Corso = 1;
    Stampa_Sel.setListIndex(0);
    Arrays.Caricamento_In_Corso = 0;
    Passa_A_Form_La_Selezione(*this, 0);
  }

  QString descrizione;
  output::Imposta_Stampante(ambiente_, descrizione);
  Nome_Stampante.setCaption(descrizione);
  // The date boxes show "00/00/0000": no bound; mode "M" keeps the day of its orders.
  if (Test_E_U != Modo_Mandati) Periodo->Svuota();
}

void QVBISTMA::applicaLunghezze() {
  for (int area = 0; area < 3; ++area) {
    // A reference, so a default is written straight into Arrays. Strings already present are kept,
    // and only empty ones are filled.
    QString& stringa = Arrays.Lunghezze_Campi_Aree[std::size_t(area)];
    if (stringa.isEmpty()) stringa = Lunghezze_Predefinite(area, Test_E_U);
  }
  // Runs after the defaults are in place, so that the numeric widths come from complete strings.
  output::Carica_Lunghezze_Aree(Arrays.Lunghezze_Campi_Aree, Arrays.Lunghezze);
  const QString& principale = Arrays.Lunghezze_Campi_Aree[0];
  // The boxes show the main area only. For n = 3, mid(6, 2) of "05103806..." gives "06".
  for (int n = 0; n < Colonne_Area; ++n) Lc_A(n).setText(principale.mid(2 * n, 2));
}

void QVBISTMA::Personalizza_Form() {
  // Hidden first in every mode, so Personalizza_Documenti, called afterwards, has the last word in
  // the document modes.
  Altre_Sel4.setVisible(false);
  if (Modo_Documenti()) {
    Personalizza_Documenti();
    return;
  }
  // The controls are declared with the expense captions, so only mode "E" has anything to change.
  if (Test_E_U != Modo_Entrate) return;
  setCaption(QStringLiteral("STAMPE DI CONTROLLO SU ENTRATE DI BILANCIO"));
  Altri_Dati1.setCaption(QStringLiteral("Reversali"));
  Lb_Tp.setCaption(QStringLiteral("Aggr/Voce/Sott."));
  Frm_T_I.setCaption(QStringLiteral("Tipo Accertamento"));
  Frm_Campi.setCaption(QStringLiteral("Dati in stampa da Accertamenti"));
  Lb_Progetto.setVisible(false);
  Progetto_Sel.setVisible(false);
  for (int n = 0; n < Colonne_Area; ++n) Stampa1(n).setCaption(Didascalia_Colonna(n, Modo_Entrate));
}

void QVBISTMA::tastoFine() {
  // Without a description, blanks included, there is nothing to save under and the window closes
  // at once.
  if (Intesta_Stampa.text().trimmed().isEmpty()) {
    unload();
    return;
  }
  int annullato = 0;
  try {
    Salva_New_Stampa(*this, annullato);
  } catch (const std::exception& e) {
    // The error is shown but does not by itself keep the window open: annullato is still 0 unless
    // the save had set it to 1 before throwing.
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Tasto_Fine"), e);
  }
  // Salva_New_Stampa reports a cancel through this argument; 1 leaves the window open with its
  // choices intact.
  if (annullato == 1) return;
  unload();
}

}  // namespace prints::budget
