// The document side of the budget window (run modes "D" and "M"): the template frame, the payment
// orders to pick, the document settings and OK's checks before the document run of
// prints/budget_documents.

#include "prints/budget/documenti_bilancio.h"

#include "documents/modelli.h"
#include "documents/nomi.h"
#include "output/documenti_form.h"
#include "output/formatta.h"
#include "output/memo_letture.h"
#include "output/par_st_doc.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "prints/budget/decodifiche_bilancio.h"
#include "prints/budget/qvbistma.h"
#include "prints/budget_documents/alunni_documenti.h"
#include "prints/budget_documents/campi_documento.h"
#include "prints/budget_documents/cifre_bilancio.h"
#include "prints/budget_documents/corsa_bilancio.h"
#include "prints/budget_documents/impostazioni_documenti.h"
#include "prints/budget_documents/personale_documenti.h"
#include "prints/budget_documents/risolutore_bilancio.h"
#include "shell/globali.h"
#include "shell/messaggi.h"
#include "shell/numeri.h"
#include "shell/parametri.h"
#include "shell/tasti.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace prints::budget {

namespace bd = prints::budget_documents;

namespace {

// The fields of a row of the order list: number, date, amount, description.
QStringList campiRiga(const QString& riga) {
  // Empty fields keep their place, so the amount is at index 2 even when the date is blank. A bar
  // inside the description only adds fields after the first three.
  return riga.split(QLatin1Char('|'));
}

QString dataTesto(const QVariant& v) {
  // Ten characters in every case, even without a date, so that the bars of the list stay in line.
  if (v.isNull()) return QString(10, QLatin1Char(' '));
  const QDate d = v.toDate();
  return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : v.toString().left(10).leftJustified(10);
}

}  // namespace

// ---- Rows of the order list -----------------------------------------------------------------------

QString Riga_Lista_Ordini(const QVariant& numero, const QVariant& data, const QVariant& importo,
                          const QVariant& descrizione) {
  // A number or an amount longer than its place is written whole (the row grows), so that a row
  // always names its order and its amount.
  const QString n = numero.isNull() ? QString() : QString::number(numero.toLongLong());
  const QString i = importo.isNull() ? QString() : bd::Importo_Italiano(importo.toDouble());
  const QString d = descrizione.isNull() ? QString() : descrizione.toString();
  // Number 12 takes five places as "   12", and a six-character amount gets four spaces in front.
  // The description is padded or cut to 54. With normal widths the row is 5+1+10+1+10+1+54 = 82
  // characters long.
  return n.rightJustified(5, QLatin1Char(' ')) + QLatin1Char('|') + dataTesto(data) + QLatin1Char('|') +
         i.rightJustified(10, QLatin1Char(' ')) + QLatin1Char('|') +
         d.leftJustified(54, QLatin1Char(' '), true);
}

QString Voce_Ordine_Scelto(const QString& riga) {
  // Number, date and amount, then the first 42 characters of the description.
  const qsizetype terza =
      riga.indexOf(QLatin1Char('|'), riga.indexOf(QLatin1Char('|'), riga.indexOf(QLatin1Char('|')) + 1) + 1);
  // With normal widths the third bar is at index 27, so the entry is 27+1+42 = 70 characters long,
  // and this fallback cuts at the same length. A longer number or amount moves the bar, and the
  // description still gets its 42.
  if (terza < 0) return riga.left(70);
  return riga.left(terza + 1 + 42);
}

QString Numero_Ordine(const QString& riga) {
  return bd::Numero_Ordine_Scelto(riga).trimmed();
}

// Digits with at most one comma: "12", "12," "12,5" and ",5" pass; "12.5", "-3" and a lone comma
// do not. An empty text passes and counts as zero in Valore_Importo. Callers trim first, since a
// space is refused.
bool Importo_Ammesso(const QString& testo) {
  static const QRegularExpression numero(QStringLiteral("^(\\d+,?\\d*|,\\d+)$"));
  return testo.isEmpty() || numero.match(testo).hasMatch();
}

double Valore_Importo(const QString& testo) {
  QString t = testo.trimmed();
  t.replace(QLatin1Char(','), QLatin1Char('.'));
  return t.toDouble();
}

// ---- What the document run reads of the window ------------------------------------------------------

struct QVBISTMA::Documenti final : bd::Finestra_Documenti, bd::Ordini_Documento {
  // Members are built in the order of their declaration, and the four parts take `risolutore` in
  // their constructors, so it has to stay declared before them. The lambdas and interfaces hold
  // `this`: the object must stay where it was created, and the window must outlive it.
  explicit Documenti(QVBISTMA& form)
      : f(form),
        risolutore(form.ambiente(), *this),
        campi(
            form.ambiente(), [this] { return valori(); }, *this,
            bd::Chiedi_Con_Input_Va(form.ambiente(), form.Arrays), risolutore.Mandati_Per_Documento),
        personale(
            form.ambiente(), risolutore, [this] { return dataRiferimento(); }, [this] { return scuole(); }),
        alunni(
            form.ambiente(), risolutore, [this] { return f.Anno_Sc1.text(); },
            [this] { return dataRiferimento(); }),
        cifre(form.ambiente(), risolutore, *this, [this] { return valori(); }) {
    // Done in the body, when all the members exist: the four parts are connected to the same
    // rami() of the resolver.
    campi.Collega(risolutore.rami());
    personale.Collega(risolutore.rami());
    alunni.Collega(risolutore.rami());
    cifre.Collega(risolutore.rami());
  }

  // Finestra_Documenti
  void Pannello(const QString& testo) override { f.setStatusText(testo); }
  // The picked orders in the order of picking, in the shortened form made by Voce_Ordine_Scelto.
  QStringList Ordini_Scelti() const override {
    QStringList ordini;
    for (int i = 0; i < f.Lb_Man.listCount(); ++i) ordini << f.Lb_Man.list(i);
    return ordini;
  }
  // The outcome flag is dropped here; whoever needs the order looks at Mandato(), which points to
  // the window's own recordset and so follows this read.
  void Leggi_Mandati(const QString& numero) override {
    int salta = 0;
    f.Leggi_Mandati(salta, numero);
  }

  // Ordini_Documento
  const platform::db::Recordset* Mandato() const override { return &f.Man; }
  // The creditor's code is in the commitment and not in the order, so it takes two reads: the
  // commitment of the current order, then the creditor. Without a code the second read is skipped
  // and the answer is empty.
  QString Creditore(int campo) override {
    QString creditore;
    f.Leggi_Impegno(creditore);
    if (creditore.isEmpty()) return {};
    QString descrizione;
    Leggi_Id_Creditore(f, creditore, QStringLiteral("C"), descrizione, campo);
    return descrizione;
  }
  QString Colonna(int colonna, int& tipo) override {
    QString creditore;
    // An empty creditor is passed on as it is, because a column may not need one.
    f.Leggi_Impegno(creditore);
    return f.Valore_Colonna_Mandato(colonna, creditore, tipo);
  }

  // The window is read anew at each call, so the parts see the current boxes and not those of the
  // moment when this object was built.
  bd::Valori_Finestra_Bilancio valori() const {
    bd::Valori_Finestra_Bilancio v;
    v.Modo = f.Test_E_U;
    v.Scuola = f.Scuola_Scelta();
    v.Anno_Sel = f.Anno_Sel.text();
    v.Anno_Sc1 = f.Anno_Sc1.text();
    v.Anno_Sc2 = f.Anno_Sc2.text();
    v.Data_Stampa = f.Data_Stampa.text();
    v.Data_Riferimento = dataRiferimento();
    v.Somma_boll = f.Somma_boll.text().trimmed();
    v.Vet_Ambito = f.Vet_Ambito;
    v.Sostituisci = f.Sostituisci.value() == 1;
    return v;
  }
  // Mode "M" has no reference date: the counts then take today's.
  QString dataRiferimento() const {
    if (f.Test_E_U != Modo_Documenti_Bilancio) return {};
    const QString testo = f.Data_Riferimento.text().trimmed();
    // A text that is no real date counts as no date, instead of being handed on.
    return QDate::fromString(testo, QStringLiteral("dd/MM/yyyy")).isValid() ? testo : QString();
  }
  QStringList scuole() const {
    QStringList voci;
    for (int i = 0; i < f.Scuola_Sel.listCount(); ++i) voci << f.Scuola_Sel.list(i);
    return voci;
  }

  // This object is used for more than one run, so what the resolver and the four parts gathered
  // has to be emptied before the next document. A part added to this struct needs its reset here.
  void azzera() {
    risolutore.Azzera_Vettori_Documenti();
    campi.Azzera();
    personale.Azzera();
    alunni.Azzera();
    cifre.Azzera();
  }

  QVBISTMA& f;
  bd::Risolutore_Bilancio risolutore;
  bd::Campi_Documento campi;
  bd::Personale_Documenti personale;
  bd::Alunni_Documenti alunni;
  bd::Cifre_Bilancio cifre;
};

bool QVBISTMA::Modo_Documenti() const {
  return Test_E_U == Modo_Documenti_Bilancio || Test_E_U == Modo_Mandati;
}

// ---- Reading the orders in mode "M" ---------------------------------------------------------------

void QVBISTMA::Leggi_Mandati(int& salta, const QString& N_Man) {
  // 1 means that there is no order to work on. It is set first and lowered only when a row was
  // found, so an empty result, a wrong number and a failed query all end in the same way for the
  // caller.
  salta = 1;
  try {
    // Without a number the whole year of the school is read, in order of number; with one, that
    // order alone.
    if (N_Man.isEmpty()) {
      Man = ambiente_.connessione().query(
          QStringLiteral(
              "SELECT * FROM tb_cnt_ord_pag WHERE fs_pag_sc = ? AND fs_pag_anno = ? ORDER BY fi_pag_num"),
          {Scuola_Scelta(), Anno_Sel.text()});
    } else {
      bool numero = false;
      const qlonglong n = N_Man.trimmed().toLongLong(&numero);
      if (!numero) {
        // The recordset is emptied so that an order read earlier is not taken for the one asked
        // for.
        Man = platform::db::Recordset();
        return;
      }
      Man = ambiente_.connessione().query(
          QStringLiteral(
              "SELECT * FROM tb_cnt_ord_pag WHERE fs_pag_sc = ? AND fs_pag_anno = ? AND fi_pag_num = ?"),
          {Scuola_Scelta(), Anno_Sel.text(), n});
    }
    if (!Man.eof()) salta = 0;
  } catch (const std::exception& e) {
    Man = platform::db::Recordset();
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Mandati"), e);
  }
}

void QVBISTMA::Leggi_Impegno(QString& Creditore) {
  try {
    // Without a current order Creditore is left as it came, and so it is when no commitment is
    // found; callers pass an empty string and test that.
    if (!Man.isOpen() || Man.eof()) return;
    // Of the commitment's progressives the first is taken, the same on every database.
    const platform::db::Recordset rs = ambiente_.connessione().query(
        QStringLiteral("SELECT fs_imp_debcre FROM tb_cnt_imp WHERE fs_imp_anno = ? AND fs_imp_sc = ? AND "
                       "fs_imp_annoc = ? AND fi_imp_num = ? ORDER BY fi_imp_prgcnt"),
        {Man.value(QStringLiteral("fs_pag_anno")), Man.value(QStringLiteral("fs_pag_sc")),
         Man.value(QStringLiteral("fs_pag_annoc")), Man.value(QStringLiteral("fi_pag_nimp"))});
    if (!rs.eof()) Creditore = rs.text(QStringLiteral("fs_imp_debcre"));
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Impegno"), e);
  }
}

// Reads the detail rows of the current order into Dtm, has Cella_Mandato make the cell, then
// empties Dtm. `tipo` is written only when the cell was attempted: without an order or details, or
// after a failed read, the caller's value stays.
QString QVBISTMA::Valore_Colonna_Mandato(int codice, const QString& creditore, int& tipo) {
  try {
    if (!Man.isOpen() || Man.eof()) return {};
    Dtm = ambiente_.connessione().query(
        QStringLiteral(
            "SELECT * FROM tb_cnt_pcp WHERE fs_pcp_sc = ? AND fs_pcp_anno = ? AND fi_pcp_num = ? AND "
            "fi_pcp_prgcnt = ?"),
        {Man.value(QStringLiteral("fs_pag_sc")), Man.value(QStringLiteral("fs_pag_anno")),
         Man.value(QStringLiteral("fi_pag_num")), Man.value(QStringLiteral("fi_pag_prgcnt"))});
    if (Dtm.eof()) {
      Dtm = platform::db::Recordset();
      return {};
    }
  } catch (const std::exception& e) {
    Dtm = platform::db::Recordset();
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Lista_Dettagli_Mandati"), e);
    return {};
  }
  QString valore;
  int kind = output::Tipi_FormattaStringa::Testo_Sinistra;
  std::array<double, 2> importi{};
  try {
    valore = Cella_Mandato(codice, creditore, true, kind, importi);
  } catch (const std::exception& e) {
    valore.clear();
    // The kind may have been changed before the failure, so it goes back to left-aligned text
    // together with the emptied value.
    kind = output::Tipi_FormattaStringa::Testo_Sinistra;
    Errore_Campo(codice, QStringLiteral("RigaDiStampa_da_Mandati"), e);
  }
  Dtm = platform::db::Recordset();
  tipo = kind;
  return valore;
}

// Fills the list of orders that can be picked. All the orders of the year are read, and each is
// tested against dates, project, account, levels and free filter. The caller raises
// Caricamento_In_Corso beforehand, so that selecting the first row does not pick an order.
void QVBISTMA::Leggi_Lista_Mandati() {
  Lista_Ord.clear();
  int salta = 0;
  Leggi_Mandati(salta, QString());
  if (salta == 1) {
    Man = platform::db::Recordset();
    Arrays.Caricamento_In_Corso = 0;
    return;
  }
  // The code in front of " - " of a chosen entry of the project or account list.
  const auto codice = [](const platform::ComboBox& lista) {
    const QString t = lista.text();
    const qsizetype trattino = t.indexOf(QLatin1Char('-'));
    // The space before the dash is dropped too: in "A 12 - Nome" the dash is at 5, and the first 4
    // characters give "A 12". A text without a dash is taken whole.
    return trattino < 1 ? t : t.left(trattino - 1);
  };
  // Entry 0 of both lists stands for no choice, so it sets no filter.
  const QString progetto = Progetto_Sel.listIndex() > 0 ? codice(Progetto_Sel) : QString();
  const QString conto = Aggregato_Sel.listIndex() > 0 ? codice(Aggregato_Sel) : QString();
  std::array<int, 3> livelli{};
  // A level left empty becomes 0, which the test further down takes as no limit.
  for (int i = 0; i < 3; ++i) livelli[std::size_t(i)] = int(shell::Valore_Iniziale(Tp(i).text()));
  const QString dtIn = DtIn();
  const QString dtFi = DtFi();
  int righe = 0;
  for (; !Man.eof(); Man.moveNext()) {
    try {
      const QDate data = Man.value(QStringLiteral("fd_pag_Data")).toDate();
      // Written year first, so that comparing texts gives the order of the dates. An order without
      // a valid date has an empty text: a start date leaves it out, an end date alone does not.
      const QString d = data.isValid() ? data.toString(QStringLiteral("yyyyMMdd")) : QString();
      Dtm = ambiente_.connessione().query(
          QStringLiteral(
              "SELECT * FROM tb_cnt_pcp WHERE fs_pcp_sc = ? AND fs_pcp_anno = ? AND fi_pcp_num = ? "
              "AND fi_pcp_prgcnt = ? ORDER BY fs_pcp_aggr_id, fi_pcp_prgatt_id, fi_pcp_aggr, "
              "fi_pcp_voce, fi_pcp_svoce"),
          {Man.value(QStringLiteral("fs_pag_sc")), Man.value(QStringLiteral("fs_pag_anno")),
           Man.value(QStringLiteral("fi_pag_num")), Man.value(QStringLiteral("fi_pag_prgcnt"))});
      // An order without detail rows is not listed. For the others, the project, account and level
      // tests read the first detail row in the order of the query.
      if (Dtm.eof()) continue;
      if (!dtIn.isEmpty() && d < dtIn) continue;
      if (!dtFi.isEmpty() && d > dtFi) continue;
      if (!progetto.isEmpty()) {
        if (Dtm.text(QStringLiteral("fs_pcp_aggr_id")) != progetto.left(1) ||
            Dtm.value(QStringLiteral("fi_pcp_prgatt_id")).toInt() !=
                int(shell::Valore_Iniziale(progetto.mid(2))))
          continue;
      }
      if (!conto.isEmpty()) {
        // The parts have fixed places: in "02 01 003" they are 2, 1 and 3. Sub-account 0 accepts
        // any sub-account of that account.
        const int aggr = conto.mid(0, 2).trimmed().toInt();
        const int voce = conto.mid(3, 2).trimmed().toInt();
        const int svoce = conto.mid(6, 3).trimmed().toInt();
        if (Dtm.value(QStringLiteral("fi_pcp_aggr")).toInt() != aggr ||
            Dtm.value(QStringLiteral("fi_pcp_voce")).toInt() != voce ||
            (svoce != 0 && Dtm.value(QStringLiteral("fi_pcp_svoce")).toInt() != svoce))
          continue;
      }
      static const char* const colonneLivello[] = {"fi_pcp_aggr", "fi_pcp_voce", "fi_pcp_svoce"};
      bool fuori = false;
      for (std::size_t i = 0; i < 3; ++i)
        if (livelli[i] > 0 && Dtm.value(QString::fromLatin1(colonneLivello[i])).toInt() != livelli[i])
          fuori = true;
      if (fuori) continue;
      int escluso = 0;
      // The free filter comes last, when the order and its details are both current and the other
      // tests have passed.
      Filtra_Mandati(escluso);
      if (escluso == 1) continue;
      Lista_Ord.addItem(Riga_Lista_Ordini(
          Man.value(QStringLiteral("fi_pag_num")), Man.value(QStringLiteral("fd_pag_Data")),
          Man.value(QStringLiteral("fdc_pag_imp")), Man.value(QStringLiteral("fs_pag_desc"))));
      ++righe;
    } catch (const std::exception& e) {
      // The catch is inside the loop, so an order that fails is reported and left out, and the
      // list goes on with the next one.
      shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Lista_Mandati"), e);
    }
  }
  Dtm = platform::db::Recordset();
  Man = platform::db::Recordset();
  if (righe > 0) Lista_Ord.setListIndex(0);
  // The click of the row chosen by code has cleared the flag; it is cleared here when the list
  // stayed empty (or the row was chosen already).
  Arrays.Caricamento_In_Corso = 0;
}

// Total, counter and picked orders go together, since the total is built from the picks. The list
// to pick from stays.
void QVBISTMA::Azzera_Lista_Mandati() {
  Somma_boll.setText(QString());
  N_ro.setCaption(QString());
  Lb_Man.clear();
}

// ---- Templates and settings -------------------------------------------------------------------------

void QVBISTMA::Leggi_Lista_Testi() {
  // The chosen name is remembered before the list is emptied, so that the same template can be
  // selected again where it still exists. Entry 0 is not a template.
  const QString scelta = Lista_Img.listIndex() > 0 ? Lista_Img.text() : QString();
  int indice = -1;
  const QStringList voci =
      bd::Leggi_Lista_Testi(ambiente_, shell::Cartella_Nativa(ambiente_, Path_Testi), scelta, indice);
  // The earlier value is put back instead of 0, so a reload made in the middle of a longer loading
  // does not end it.
  const int prima = Arrays.Caricamento_In_Corso;
  Arrays.Caricamento_In_Corso = 1;
  Lista_Img.clear();
  for (const QString& voce : voci) Lista_Img.addItem(voce);
  if (indice > 0) Lista_Img.setListIndex(indice);
  Arrays.Caricamento_In_Corso = prima;
}

bool QVBISTMA::Leggi_Parametri_Documenti() {
  const auto leggi = [this] {
    const bd::Impostazioni_Documenti p = bd::Leggi_Par_Fl_Prg_D(ambiente_);
    Editor_Rtf = p.Editor_Rtf;
    Path_Testi = p.Path_Testi;
    Path_File_Rtf = p.Path_File_Rtf;
    Vet_Ambito = p.Vet_Ambito;
  };
  // Reads the settings again at each call, so that values just entered are seen. The editor and
  // the two folders are required; Vet_Ambito may stay empty.
  const auto completi = [&] {
    leggi();
    return !Editor_Rtf.isEmpty() && !Path_Testi.isEmpty() && !Path_File_Rtf.isEmpty();
  };
  if (!output::Completa_Parametri_Documenti(ambiente_, completi)) return false;
  // The templates the suite ships go into the templates folder where a file of their name is not
  // there yet; a school's own copy is never replaced.
  try {
    const QString origine = ambiente_.cartelle().dataDir + QStringLiteral("/modelli/bilancio");
    const QString cartella = shell::Cartella_Nativa(ambiente_, Path_Testi);
    // A copy that fails is reported but does not stop the window: the settings are complete, and
    // the templates already in the folder can be used.
    if (QDir(origine).exists() && !cartella.isEmpty()) documents::Copia_Modelli_Mancanti(origine, cartella);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("leggi_Parametri_Area"), e);
  }
  return true;
}

// ---- Layout of the document modes --------------------------------------------------------------------

void QVBISTMA::Personalizza_Documenti() {
  // Both modes share the first part; the budget mode then leaves at its return, and the rest is
  // for payment orders. This has to run after collegaDocumenti, which hides the controls that are
  // shown here.
  const bool mandati = Test_E_U == Modo_Mandati;
  setCaption(mandati ? QStringLiteral("STAMPE PARAMETRICHE DA MANDATI DI PAGAMENTO")
                     : QStringLiteral("STAMPE PARAMETRICHE DA AREA NUOVO BILANCIO"));
  Altre_Sel4.setVisible(true);
  Edit_Testo.setVisible(true);
  Frm_Campi.setVisible(false);
  Frm_Altri_Dati.setVisible(false);
  Frm_Opzioni.setVisible(false);
  Lb_Lista_Ord.setVisible(false);
  Frm_Direzione.setVisible(false);
  Frm_Stampante.setVisible(false);
  Frm_C_R.setEnabled(false);
  Frm_T_I.setEnabled(false);
  Data_Stampa.setHint(QStringLiteral("Data di Stampa"));
  if (!mandati) {
    Filtro_su.setVisible(false);
    Filtro_Su_Descr.setVisible(false);
    Anno_Sc2.setEnabled(false);
    Progetto_Sel.setEnabled(false);
    Aggregato_Sel.setEnabled(false);
    Da_Data.setEnabled(false);
    A_Data.setEnabled(false);
    for (const int i : Tp.indexes()) Tp(i).setEnabled(false);
    Data_Stampa.setStatusHint(QStringLiteral("Data di stampa."));
    return;
  }
  // The words are added to the caption already there, so a second call would add them twice.
  Edit_Testo.setCaption(Edit_Testo.caption() + QStringLiteral(" e del mandato da trattare"));
  Salva_File.setVisible(true);
  Lb_Lista_Ord.setVisible(true);
  Cmd_Azz.setVisible(true);
  Lista_Ord.setVisible(true);
  Frm_Imp.setVisible(true);
  Frm_Man.setVisible(true);
  // Set before it is hidden: valori() still reads the box, so in this mode replacing is on
  // although the person can't see it.
  Sostituisci.setValue(1);
  Sostituisci.setVisible(false);
  Anno_Sc1.setVisible(false);
  Anno_Sc2.setVisible(false);
  Data_Riferimento.setVisible(false);
}

void QVBISTMA::collegaDocumenti() {
  Edit_Testo.setVisible(false);
  Salva_File.setVisible(false);
  Lb_Lista_Ord.setVisible(false);
  Lista_Ord.setVisible(false);
  Cmd_Azz.setVisible(false);
  Frm_Imp.setVisible(false);
  Frm_Man.setVisible(false);
  // The rows are lined up with spaces, which works only when all characters have the same width.
  Lista_Ord.setFixedPitch(true);
  Lb_Man.setFixedPitch(true);
  Nome_Testo.setMaxLength(60);
  Anno_Sc1.setMaxLength(4);
  Anno_Sc2.setMaxLength(4);
  Somma_boll.setMaxLength(14);

  Lista_Img.onClick = [this] { sceltaModello(); };
  // Entering the list takes its current entry as well, so the name follows the list even without a
  // click.
  Lista_Img.onGotFocus = [this] { sceltaModello(); };
  Nome_Testo.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 9); };
  Nome_Testo.onLostFocus = [this] { lasciaNomeTesto(); };
  Cmd_Edit.onClick = [this] { tastoVariaTesto(); };
  Altre_Sel4.onClick = [this] { tastoParametri(); };
  Anno_Sc1.onGotFocus = [this] { Anno_Sc1.selectAll(); };
  Anno_Sc1.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 1); };
  Anno_Sc1.onLostFocus = [this] {
    setStatusText(QString());
    bool numero = false;
    const int anno = Anno_Sc1.text().trimmed().toInt(&numero);
    // The second year is derived from the first: "1999" gives "2000". A text that is no number
    // empties it.
    Anno_Sc2.setText(numero ? QString::number(anno + 1) : QString());
  };
  Data_Riferimento.onGotFocus = [this] { Data_Riferimento.selectAll(); };
  shell::Tasti_Data(ambiente_, Data_Riferimento);

  Lista_Ord.onClick = [this] { sceltaMandato(); };
  Somma_boll.onGotFocus = [this] { Somma_boll.selectAll(); };
  Somma_boll.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 1); };
  Somma_boll.onLostFocus = [this] { lasciaSommaBoll(); };
  Cmd_Azz.onClick = [this] { Azzera_Lista_Mandati(); };

  // Mode "M": the orders to pick follow the end date and the free filter.
  const auto ricarica = [this] {
    // The handlers are installed in every mode, so the mode is tested when a field is left and not
    // here once.
    if (Test_E_U != Modo_Mandati) return;
    // Raised so that the click on the first row, made by the reload, adds nothing to the picks;
    // Leggi_Lista_Mandati lowers it again.
    Arrays.Caricamento_In_Corso = 1;
    Leggi_Lista_Mandati();
  };
  auto lasciaFine = A_Data.onLostFocus;
  A_Data.onLostFocus = [lasciaFine, ricarica] {
    if (lasciaFine) lasciaFine();
    ricarica();
  };
  // The handler already set is kept and run first: it trims the filter text before the reload uses
  // it. For this reason collegaDocumenti has to come after collegaCampi, which would otherwise
  // replace the joined handler.
  auto lasciaFiltro = Filtro_Su_Descr.onLostFocus;
  Filtro_Su_Descr.onLostFocus = [lasciaFiltro, ricarica] {
    if (lasciaFiltro) lasciaFiltro();
    ricarica();
  };
}

// ---- Template frame -------------------------------------------------------------------------------------

void QVBISTMA::sceltaModello() {
  Nome_Testo.setText(Lista_Img.listIndex() > 0 ? Lista_Img.text() : QString());
  // In the document modes element 0 holds the name of the template and not a list of columns; OK
  // takes it from there.
  Arrays.Campi_In_Stampa[0] = Nome_Testo.text();
}

void QVBISTMA::lasciaNomeTesto() {
  setStatusText(QString());
  const QString nome = Nome_Testo.text().trimmed();
  Nome_Testo.setText(nome);
  if (nome.isEmpty()) {
    Cmd_Edit.setEnabled(false);
    return;
  }
  // A refused name sends the person back to the box, and the name stored before is left untouched.
  if (!output::Documenti_Form(host(), caption()).Nome_Modello_Accettato(nome, bd::Testo_Estensione_Rtf)) {
    Nome_Testo.setFocus();
    return;
  }
  Cmd_Edit.setEnabled(true);
  Arrays.Campi_In_Stampa[0] = nome;
}

void QVBISTMA::tastoVariaTesto() {
  const QString nome = Nome_Testo.text().trimmed();
  output::Documenti_Form documenti(host(), caption());
  if (!documenti.Nome_Modello_Da_Variare(nome)) {
    Nome_Testo.setFocus();
    return;
  }
  // The editor was not found: the person corrects the settings.
  if (!documenti.Apri_Modello(shell::Cartella_Nativa(ambiente_, Path_Testi), nome, Editor_Rtf))
    Correggi_Parametri_Documenti();
  // The message holds the window until the person answers. The list is read afterwards, so a
  // template saved by then appears in it.
  host().messageBox(QStringLiteral("Digitare Ok per proseguire."), platform::mb::Information, caption());
  Leggi_Lista_Testi();
}

void QVBISTMA::Correggi_Parametri_Documenti() {
  shell::globali(ambiente_).Modo_Chiamata = QStringLiteral("0");
  {
    // The inner block destroys the dialog before the settings are read again. Modo_Chiamata is set
    // ahead of it, so the dialog finds it already when it is built.
    output::ParStDoc dialogo(ambiente_);
    host().showModal(dialogo);
  }
  // Read again however the dialog was closed. These are the four members that
  // Leggi_Parametri_Documenti fills, so a new setting has to be added in both places.
  const bd::Impostazioni_Documenti p = bd::Leggi_Par_Fl_Prg_D(ambiente_);
  Editor_Rtf = p.Editor_Rtf;
  Path_Testi = p.Path_Testi;
  Path_File_Rtf = p.Path_File_Rtf;
  Vet_Ambito = p.Vet_Ambito;
}

void QVBISTMA::tastoParametri() {
  Correggi_Parametri_Documenti();
  // The templates folder may have changed, and the list must show what is in the new one.
  Leggi_Lista_Testi();
}

// ---- Picking the orders ---------------------------------------------------------------------------------

void QVBISTMA::sceltaMandato() {
  // The flag is used up by one click: the row selected by code lowers it and picks nothing, and
  // the next click is the person's own.
  if (Arrays.Caricamento_In_Corso == 1) {
    Arrays.Caricamento_In_Corso = 0;
    return;
  }
  if (Lista_Ord.listIndex() < 0) return;
  const QString riga = Lista_Ord.text();
  const QString voce = Voce_Ordine_Scelto(riga);
  // The total can be typed by hand, so it is checked before the order is added; otherwise an
  // unreadable total would count as 0 and the sum would be wrong.
  if (!Importo_Ammesso(Somma_boll.text().trimmed())) {
    host().messageBox(QStringLiteral("Valore non ammesso."), platform::mb::Exclamation,
                      QStringLiteral("Errore"));
    Somma_boll.setFocus();
    return;
  }
  const double totale = Valore_Importo(Somma_boll.text());
  // The whole shortened entry is compared: number, date, amount and start of the description. The
  // test comes before any change, so an order picked twice is not added to the total twice.
  if (Lb_Man.findItem(voce) >= 0) {
    host().messageBox(
        QStringLiteral("Il Mandato selezionato è già presente nella lista. Impossibile aggiungerlo"),
        platform::mb::Information, caption());
    Lista_Ord.setFocus();
    return;
  }
  Lb_Man.addItem(voce);
  Lb_Man.setListIndex(Lb_Man.listCount() - 1);
  // The amount is read from the full row of the list, where it is field 2; its padding is trimmed
  // by Valore_Importo.
  const double importo = Valore_Importo(campiRiga(riga).value(2));
  // Rounded after each sum, so that the small remainders of binary fractions do not pile up:
  // 100,10 plus 50,25 gives 150,35.
  Somma_boll.setText(bd::Importo_Italiano(shell::Arrotonda_Due_Decimali(totale + importo)));
  N_ro.setCaption(QString::number(Lb_Man.listCount()).rightJustified(2, QLatin1Char('0')));
}

void QVBISTMA::lasciaSommaBoll() {
  const QString testo = Somma_boll.text().trimmed();
  Somma_boll.setText(testo);
  // Emptying the total also drops the picks, so that the next order starts from zero with an empty
  // list. Any other accepted total is kept, even if it differs from the sum of the picks.
  if (testo.isEmpty()) {
    Lb_Man.clear();
    N_ro.setCaption(QString());
    return;
  }
  // A total that is no number would reach the documents as their amount.
  if (!Importo_Ammesso(testo)) {
    host().messageBox(QStringLiteral("Valore non ammesso."), platform::mb::Exclamation,
                      QStringLiteral("Errore"));
    Somma_boll.setFocus();
  }
}

// ---- OK
// ----------------------------------------------------------------------------------------------------

void QVBISTMA::Tasto_CmdOk_Documenti() {
  const auto info = [this](const QString& testo) {
    host().messageBox(testo, platform::mb::Information, caption());
  };
  const bool mandati = Test_E_U == Modo_Mandati;
  QString ordine;
  if (mandati) {
    // A current row is needed in the upper list even when orders have already been picked into the
    // lower one.
    if (Lista_Ord.listIndex() < 0) {
      info(QStringLiteral("Occorre scegliere almeno un Mandato. Impossibile proseguire"));
      Lista_Ord.setFocus();
      return;
    }
    ordine = Lista_Ord.text();
    // The order stays current for a template that does not hand out the picked orders.
    int salta = 0;
    Leggi_Mandati(salta, Numero_Ordine(ordine));
    // Also reached when the read failed, after the message that Leggi_Mandati shows for it.
    if (salta == 1) {
      info(QStringLiteral("Il Mandato selezionato non è stato trovato. Impossibile proseguire"));
      Lista_Ord.setFocus();
      return;
    }
  }
  // A reference: the assignment below stores the name in Campi_Selezionati. When no new name was
  // chosen, the one already stored is used and tested.
  QString& modello = Arrays.Campi_Selezionati[0];
  if (!Arrays.Campi_In_Stampa[0].isEmpty()) {
    modello = Arrays.Campi_In_Stampa[0];
    if (modello.contains(QLatin1Char(' '))) {
      info(QStringLiteral("Non sono ammessi spazi nei nomi dei file immagine"));
      Lista_Img.setFocus();
      return;
    }
  }
  // Tested before the name is joined to the folder, since it has to be a bare file name. An empty
  // one is left to the next check.
  if (!modello.isEmpty() && !documents::Nome_Modello_Valido(modello)) {
    host().messageBox(QStringLiteral("Il nome del file non deve contenere percorsi"),
                      platform::mb::Exclamation, caption());
    Nome_Testo.setFocus();
    return;
  }
  const QString cartellaTesti = shell::Cartella_Nativa(ambiente_, Path_Testi);
  // Folder and name are joined as they are, so the folder has to end with its separator. The test
  // asks for a file: a folder of that name is refused too.
  if (modello.isEmpty() || cartellaTesti.isEmpty() || !QFileInfo(cartellaTesti + modello).isFile()) {
    host().beep();
    info(QStringLiteral("Il testo richiamato in stampa nel percorso ") +
         QDir::toNativeSeparators(cartellaTesti + modello) +
         QStringLiteral(" non esiste. Impossibile proseguire"));
    Anno_Sel.setFocus();
    return;
  }
  if (Scuola_Sel.text().isEmpty()) {
    info(QStringLiteral("La Scuola è obbligatoria "));
    Anno_Sel.setFocus();
    return;
  }

  bd::Richiesta_Documento richiesta;
  richiesta.Modo = Test_E_U;
  richiesta.Modello = modello;
  richiesta.Data_Stampa = Data_Stampa.text();
  // Saving counts only for payment orders; in the budget mode the box is not shown, so its value
  // is ignored.
  richiesta.Salva_File = mandati && Salva_File.value() == 1;
  richiesta.Ordine_Corrente = ordine;
  // preparaDocumenti must have been called by now: documenti_ is used here for payment orders and
  // further down in both modes.
  richiesta.Ordini_Scelti = mandati ? documenti_->Ordini_Scelti() : QStringList();
  richiesta.Scuola = Scuola_Sel.text();
  richiesta.Cartella_Testi = cartellaTesti;
  richiesta.Cartella_Documenti = shell::Cartella_Nativa(ambiente_, Path_File_Rtf);
  richiesta.Editor_Rtf = Editor_Rtf;
  richiesta.Titolo = caption();

  bd::Esito_Documento esito;
  {
    // Lives as long as the inner block, so the code-table answers kept for the run cover this
    // document only, and the next run reads the tables again.
    const output::Memo_Letture::Corsa memoria(ambiente_);
    // Has to come before Esamina_Record, which would otherwise find the values of the document
    // made before.
    documenti_->azzera();
    npag = 0;
    esito = bd::Esamina_Record(ambiente_, richiesta, documenti_->risolutore);
  }
  // Emptied only after the run, because during it the resolver reads the current order through
  // Mandato().
  Man = platform::db::Recordset();
  Dtm = platform::db::Recordset();
  setStatusText(QString());
  // The picks are dropped whatever the outcome, so the next document starts with no orders and no
  // total.
  if (mandati) Azzera_Lista_Mandati();
  if (esito.senza_ordini) Lista_Ord.setFocus();
}

QVBISTMA::~QVBISTMA() = default;

void QVBISTMA::preparaDocumenti() {
  // Made once; later calls keep the object and its links to the window.
  if (!documenti_) documenti_.reset(new Documenti(*this));
}

// The delete stands here because Documenti is defined in this file; elsewhere the type is
// incomplete and its destructor could not be run.
void QVBISTMA::Elimina_Documenti::operator()(Documenti* d) const {
  delete d;
}

}  // namespace prints::budget
