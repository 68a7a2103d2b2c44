/*
 * Loads the attendance parameter record into a dialog, checks what is typed and writes it back.
 * onLoad prepares the tables, reads the record through Campi_Parametri and then looks up the
 * descriptions of the first four codes. The handlers set in collegaEventi tidy the fields as the
 * focus leaves them and open the code list, which exchanges its input and its result through
 * Valore_Lista of the shared Globali. Both the OK button and any other way of closing go through
 * controlli and salva; salvato_ tells onQueryUnload that the button has already written the
 * record.
 */
#include "attendance/finestre/parstfp.h"

#include "attendance/giustificativi.h"
#include "attendance/moduli_standard.h"
#include "attendance/righe.h"
#include "attendance/tabelle_orario.h"
#include "output/list_rec.h"
#include "platform/ambiente/ambiente.h"
#include "platform/forms/keys.h"
#include "shell/avvio.h"
#include "shell/globali.h"
#include "shell/messaggi.h"
#include "shell/numeri.h"
#include "shell/tasti.h"

namespace attendance {

namespace {

const QString Capo = QStringLiteral("\n\r");

// The part of a picker line before its first "|", less the character just before it, trimmed.
QString codiceGiustificativoDellaRiga(const QString& riga) {
  // For "CO   |Congedo" the part before the bar is "CO   "; dropping its last character and
  // trimming leaves "CO". A line without a bar is taken whole, less its last character, and the
  // max keeps the length from going negative when the part is empty.
  const qsizetype barra = riga.indexOf(QLatin1Char('|'));
  const QString prima = barra < 0 ? riga : riga.left(barra);
  return prima.left(std::max<qsizetype>(0, prima.size() - 1)).trimmed();
}

}  // namespace

QString ParStFp::Testo_Altri_Parametri() {
  const char* const righe[] = {
      "E' possibile passare i seguenti parametri alla procedura tramite il file <BrondalReport.Ini>",
      "[PARAMETRI STAMPA FOGLI PRESENZA]",
      "Totali_Assenze_da_Conteggiare=CO   COAP RCO  RFS  CHI  ",
      "-Il servizio prestato contestuale alle assenze viene riconosciuto",
      "Permessi_Da_Ignorare=PE08RE01",
      "-I giustificativi indicati vengono ignorati",
      "Proponi_Ata_Docenti=(0=ata,1=docenti,2=Ata+Doc",
      "-Nelle ricerce propone la categoria di personale impostata"};
  QString testo;
  for (const char* riga : righe) testo += QString::fromUtf8(riga) + Capo;
  return testo;
}

// The controls already exist here, built by the member initialisers of the class; the body groups
// them into arrays, sets their limits and fills the list of recorders. collegaEventi comes last
// because it walks the indexes of those arrays.
ParStFp::ParStFp(platform::Ambiente& ambiente)
    : Form(ambiente.host(), QStringLiteral("ParStFp"), Titolo), ambiente_(ambiente) {
  for (platform::TextBox* c : {&Cod0, &Cod1, &Cod2, &Cod3, &Cod4, &Cod5, &Cod6, &Cod7, &Cod8}) Cod.add(*c);
  for (platform::Label* d : {&Des0, &Des1, &Des2, &Des3}) Des.add(*d);
  for (platform::Label* l : {&lb0, &lb1, &lb2, &lb3}) lb.add(*l);
  DT.add(DT0);
  DT.add(DT1);
  const int lunghezze[9] = {10, 10, 10, 10, 128, 10, 10, 4, 4};
  for (int i = 0; i < 9; ++i) Cod(i).setMaxLength(lunghezze[i]);
  Ore_Rc.setMaxLength(4);
  mm_Comporto.setMaxLength(2);
  for (const int i : Note.indexes()) Note(i).setMaxLength(128);
  for (int k = 0; k < Numero_Rilevatori; ++k) Tp_Ril.addItem(Voce_Rilevatore(k));
  Frm_Par_Lett.setEnabled(false);
  collegaEventi();
}

ParStFp::~ParStFp() = default;

void ParStFp::collegaEventi() {
  for (const int i : Cod.indexes()) {
    platform::TextBox& c = Cod(i);
    c.onGotFocus = [&c] {
      c.setText(c.text().trimmed());
      c.selectAll();
    };
    // The same key filter, 3, serves Ore_Rc and mm_Comporto below; the other codes and the notes
    // use 0.
    const int tipo = (i == 6 || i == 7) ? 3 : 0;
    c.onKeyPress = [tipo](int& tasto) { shell::Controlla_Tasto(tasto, tipo); };
    c.onLostFocus = [this, i] { lasciaCodice(i); };
    if (i <= 3) {
      c.onKeyDown = [this, i](int& codice, int) {
        if (codice == platform::keys::F6) listaCodici(i, false);
      };
    }
  }
  for (const int i : lb.indexes()) lb(i).onClick = [this, i] { listaCodici(i, true); };
  for (const int i : Note.indexes()) {
    platform::TextBox& n = Note(i);
    n.onGotFocus = [&n] {
      n.setText(n.text().trimmed());
      n.selectAll();
    };
    n.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 0); };
  }
  for (platform::TextBox* t : {&Ore_Rc, &mm_Comporto}) {
    // t is captured by copy because the loop variable is gone when the handler runs.
    t->onGotFocus = [t] { t->selectAll(); };
    t->onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 3); };
  }
  Ore_Rc.onLostFocus = [this] { setStatusText(QString()); };
  mm_Comporto.onLostFocus = [this] {
    setStatusText(QString());
    lasciaComporto();
  };
  for (const int i : DT.indexes()) {
    platform::DateBox& d = DT(i);
    d.onGotFocus = [&d] { d.selectAll(); };
    shell::Tasti_Data(ambiente_, d);
    d.onLostFocus = [this, &d] {
      setStatusText(QString());
      // A date is written back in its full form; an empty or impossible text stays as it is.
      const QDate data = QDate::fromString(d.text().simplified().remove(QLatin1Char(' ')), QStringLiteral("d/M/yyyy"));
      // For example "1 / 9/2024" loses its blanks, is read as day 1 of month 9 and comes back as
      // 01/09/2024, while 31/2/2024 is no valid date and is left alone.
      if (data.isValid()) d.setText(data.toString(QStringLiteral("dd/MM/yyyy")));
    };
  }
  Att_Lettore.onClick = [this] { Frm_Par_Lett.setEnabled(Att_Lettore.isTicked()); };
  Cmd_Altri_Par.onClick = [this] { informa(Testo_Altri_Parametri()); };
  CmdOK.onClick = [this] { tastoOk(); };
}

void ParStFp::informa(const QString& testo) {
  host().messageBox(testo, platform::mb::Information, caption());
}

// ---- Load -------------------------------------------------------------------------------------

void ParStFp::onLoad() {
  shell::Globali& g = shell::globali(ambiente_);
  g.Cod_Area = Cod_Area_Presenze;
  g.Cod_Programma = Cod_Programma_Presenze;
  Ord_S = Ord_S_Giustificativi_Dialogo;
  Ata = Ata_Giustificativi_Dialogo;
  // The tables and the rows of the record are made when missing, so that what is typed here is
  // saved; a failure here is an error of the load.
  Crea_Tabelle_Orario(ambiente_);
  Inserisci_Parametri_Presenze_Default(ambiente_);
  short flag = 0;
  Leggi_Parametri_Orario(flag);
  // This must follow the read: with a tolerance of 0 it clears and disables the flexible-hours
  // tick, whatever the record held.
  abilitaFlessibile();
  // Blank codes are skipped, since looking one up could put up the missing-code message while the
  // dialog loads.
  for (int i = 0; i <= 2; ++i)
    if (!Cod(i).text().trimmed().isEmpty()) Visualizza_Rec(Cod(i).text().trimmed(), i);
  if (!Cod(3).text().trimmed().isEmpty()) Visualizza_Rec(Cod(3).text().trimmed(), 3);
}

void ParStFp::Leggi_Parametri_Orario(short& flag) {
  // Starting from the fields on screen means that whatever the read leaves untouched is put back
  // as it was.
  Campi_Parametri campi = Campi();
  flag = attendance::Leggi_Parametri_Orario(ambiente_, campi);
  mm_Comporto.setText(campi.mm_Comporto);
  for (int i = 0; i < 9; ++i) Cod(i).setText(campi.Cod[std::size_t(i)]);
  Ore_Rc.setText(campi.Ore_Rc);
  for (int i = 0; i < 2; ++i) {
    const QString& data = campi.DT[std::size_t(i)];
    DT(i).setText(data.trimmed().isEmpty() ? QString() : data);
  }
  for (int i = 0; i < 4; ++i) Note(i).setText(campi.Note[std::size_t(i)]);
  Tp_Ril.setListIndex(campi.Tp_Ril);
  Att_Lettore.setValue(campi.Att_Lettore ? 1 : 0);
  // The frame is set from the record directly, without relying on the click handler of
  // Att_Lettore.
  Frm_Par_Lett.setEnabled(campi.Att_Lettore);
  Attiva_Comp_su_Or_Fless.setValue(campi.Attiva_Comp_su_Or_Fless ? 1 : 0);
}

Campi_Parametri ParStFp::Campi() const {
  Campi_Parametri campi;
  campi.mm_Comporto = mm_Comporto.text();
  for (int i = 0; i < 9; ++i) campi.Cod[std::size_t(i)] = Cod(i).text();
  campi.Ore_Rc = Ore_Rc.text();
  for (int i = 0; i < 2; ++i) campi.DT[std::size_t(i)] = DT(i).text();
  for (int i = 0; i < 4; ++i) campi.Note[std::size_t(i)] = Note(i).text();
  campi.Tp_Ril = std::max(0, Tp_Ril.listIndex());
  campi.Att_Lettore = Att_Lettore.isTicked();
  campi.Attiva_Comp_su_Or_Fless = Attiva_Comp_su_Or_Fless.isTicked();
  return campi;
}

void ParStFp::Scrivi_Parametri_Orario(short& flag) {
  flag = attendance::Scrivi_Parametri_Orario(ambiente_, Campi()) == Esito_Scrittura::Errore ? 1 : 0;
}

// ---- Lookups ----------------------------------------------------------------------------------

void ParStFp::Leggi_Id_Tipo_Reg(const QString& codice, QString& descrizione) {
  // Cleared first, so that a missing code or an exception leaves an empty description for the
  // label.
  descrizione.clear();
  try {
    const Riga_Memorizzata riga = Leggi_Riga_Giustificativo(ambiente_, codice.trimmed(), Ata, Ord_S);
    if (!riga.trovata) {
      host().messageBox(Messaggio_Codice_Mancante, platform::mb::Critical, shell::Titolo_Suite);
      return;
    }
    descrizione = riga.valore(QStringLiteral("fs_assb_desc")).toString();
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Id_Tipo_Reg"), e);
  }
}

void ParStFp::Leggi_Id_Tipo_Ass(const QString& codice, QString& descrizione) {
  descrizione.clear();
  try {
    // The code is bound to the placeholder and not joined to the SQL text, so a quote typed in the
    // field needs no escaping.
    const Riga_Memorizzata riga =
        Leggi_Riga(ambiente_, QStringLiteral("SELECT fs_assen_desc FROM tb_per_assen WHERE fs_assen_cod = ?"),
                   {codice.trimmed()});
    if (!riga.trovata) {
      host().messageBox(Messaggio_Codice_Mancante, platform::mb::Critical, shell::Titolo_Suite);
      return;
    }
    descrizione = riga.valore(QStringLiteral("fs_assen_desc")).toString();
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Id_Tipo_Ass"), e);
  }
}

void ParStFp::Visualizza_Rec(const QString& codice, int indice) {
  // Stays empty when the lookup fails, so Des(indice) loses the text of the previous code instead
  // of describing the wrong one.
  QString descrizione;
  if (indice == 3)
    Leggi_Id_Tipo_Ass(codice, descrizione);
  else
    Leggi_Id_Tipo_Reg(codice, descrizione);
  Des(indice).setCaption(descrizione);
}

// ---- Fields -----------------------------------------------------------------------------------

void ParStFp::lasciaCodice(int indice) {
  platform::TextBox& c = Cod(indice);
  setStatusText(QString());
  c.setText(c.text().toUpper());
  if (indice <= 3) {
    if (c.text().trimmed().isEmpty())
      Des(indice).setCaption(QString());
    else
      Visualizza_Rec(c.text().trimmed(), indice);
  } else if (indice == 5) {
    if (c.text().isEmpty()) c.setText(QStringLiteral("*.*"));
  } else if (indice == 7) {
    // "12" becomes "000012" and its last four characters give "0012"; an empty field becomes
    // "0000", which takes the branch with the message and gets the focus back.
    c.setText((QStringLiteral("0000") + c.text()).right(4));
    if (shell::Valore_Iniziale(c.text()) != 0) {
      // Runs each time the field is left with a code other than 0, whether or not the code has
      // changed.
      Verifica_Tab_Orario(ambiente_, c.text());
    } else {
      informa(Messaggio_Sede);
      c.setFocus();
    }
  }
}

void ParStFp::abilitaFlessibile() {
  if (shell::Valore_Iniziale(mm_Comporto.text()) > 0) {
    Attiva_Comp_su_Or_Fless.setEnabled(true);
  } else {
    // The tick is cleared as well as disabled, so that Campi does not store the flexible-hours
    // option with no tolerance to apply.
    Attiva_Comp_su_Or_Fless.setValue(0);
    Attiva_Comp_su_Or_Fless.setEnabled(false);
  }
}

void ParStFp::lasciaComporto() {
  // The two-character limit of the field would let through up to 99, so 75 is brought down to 59
  // here.
  if (shell::Valore_Iniziale(mm_Comporto.text()) > 59) mm_Comporto.setText(QStringLiteral("59"));
  abilitaFlessibile();
}

void ParStFp::listaCodici(int indice, bool daEtichetta) {
  shell::Globali& g = shell::globali(ambiente_);
  if (indice == 3) {
    // The absence codes are listed whole: no value of an earlier list is handed on.
    g.Modo_Chiamata = QStringLiteral("3");
    g.Valore_Lista.clear();
  } else {
    g.Modo_Chiamata = QStringLiteral("1");
    const auto dieci = [](const QString& t) { return t.leftJustified(10, QLatin1Char(' '), true); };
    // The list receives three fixed columns of ten characters: "1" and "SS" padded with blanks,
    // then the code. The padding also cuts longer text, which keeps the columns in place. Opened
    // from the label the third column is blank; opened with F6 it is the text of the field.
    g.Valore_Lista = dieci(Ata) + dieci(Ord_S) + dieci(daEtichetta ? QString(10, QLatin1Char(' ')) : Cod(indice).text());
  }
  {
    output::List_Rec lista(ambiente_);
    host().showModal(lista);
  }
  // An empty value leaves the field and its description as they were.
  if (g.Valore_Lista.isEmpty()) return;
  Cod(indice).setText(codiceGiustificativoDellaRiga(g.Valore_Lista));
  Visualizza_Rec(Cod(indice).text(), indice);
  if (!daEtichetta && Cod(indice).hasFocus()) tab();
}

// ---- Closing ----------------------------------------------------------------------------------

bool ParStFp::controlli() {
  // The two dates are required only when Att_Lettore is ticked; the site code further down is
  // required in every case.
  if (Att_Lettore.isTicked() && DT(0).isEmpty()) {
    informa(Messaggio_Data_Inizio);
    DT(0).setFocus();
    return false;
  }
  if (Att_Lettore.isTicked() && DT(1).isEmpty()) {
    informa(Messaggio_Data_Ultima);
    DT(1).setFocus();
    return false;
  }
  if (shell::Valore_Iniziale(Cod(7).text()) == 0) {
    informa(Messaggio_Sede);
    Cod(7).setFocus();
    return false;
  }
  return true;
}

bool ParStFp::salva() {
  // A folder such as C:\TIMB is stored as C:\TIMB\, and one that already ends with a backslash
  // does not get a second.
  if (!Cod(4).text().endsWith(QLatin1Char('\\'))) Cod(4).setText(Cod(4).text() + QLatin1Char('\\'));
  short flag = 0;
  Scrivi_Parametri_Orario(flag);
  return flag == 0;
}

void ParStFp::tastoOk() {
  if (!controlli()) return;
  if (!salva()) return;
  // Set before closing because onQueryUnload reads it during the close; otherwise the record would
  // be checked and written a second time. When the close is refused it goes back to false, so that
  // later edits are saved by the next close.
  salvato_ = true;
  if (!host().closeForm(*this)) salvato_ = false;
}

void ParStFp::onQueryUnload(bool& cancel, platform::UnloadMode mode) {
  (void)mode;
  if (salvato_) return;
  if (!controlli()) {
    // controlli has already shown its message and moved the focus. Yes closes and drops the edits;
    // any other answer keeps the dialog open.
    if (host().messageBox(Domanda_Chiusura, platform::mb::YesNo, caption()) != platform::mb::Yes) cancel = true;
    return;
  }
  // When the checks pass, closing without the OK button saves without asking; a failed write keeps
  // the dialog open so that the typed values are not lost.
  if (!salva()) cancel = true;
}

}  // namespace attendance
