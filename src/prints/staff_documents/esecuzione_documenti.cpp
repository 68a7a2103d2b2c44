/*
 * Turns a press of the OK button into one RTF document for each employee who passes the
 * selections. Tasto_CmdOk checks template and folders, Esamina_Record walks through the employees,
 * documentoDipendente writes and prints one document, and Prepara_Riga_Documenti supplies field
 * texts while its lines are being written, opening dialogues where a choice is needed. They share
 * the current employee Dip, the recordsets Serv and Asse, and Arrays. Cell 0 of the two
 * Elenco_Righe columns records whether a service period or an absence is still to be chosen for
 * the document.
 */
#include "documents/documento_rtf.h"
#include "documents/fusione.h"
#include "documents/nomi.h"
#include "output/documenti_form.h"
#include "output/formatta.h"
#include "output/input_va.h"
#include "output/memo_letture.h"
#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "prints/staff/decodifiche_lettura.h"
#include "prints/staff_documents/filtro_documenti.h"
#include "prints/staff_documents/qvdistdo.h"
#include "prints/staff_documents/servizi_anno.h"
#include "shell/globali.h"
#include "shell/messaggi.h"
#include "shell/parametri.h"

#include <QDir>
#include <QFileInfo>

namespace prints::staff_documents {

namespace {

using prints::staff::detail::Val;

// A date column as the service rows hold it: a QDate, or Null.
QVariant dataColonna(const QVariant& v) { return v.isNull() ? QVariant() : QVariant(v.toDate()); }

}  // namespace

QString QVDISTDO::cognomeNome() const {
  // Reading a column needs a current row; without one the name is simply empty.
  if (!Dip.isOpen() || Dip.eof() || Dip.bof()) return {};
  return Dip.text(QStringLiteral("fs_dip_cogn")) + QLatin1Char(' ') + Dip.text(QStringLiteral("fs_dip_nome"));
}

// Questions and answers travel through Arrays, so callers fill Parametri_Form before this call and
// read it afterwards. The outcome is copied to inputConfermato_ because the dialogue object ends
// with this method.
void QVDISTDO::mostraInputVa(const QString& modo) {
  shell::globali(ambiente_).Modo_Esecuzione = modo;
  output::Input_Va dialogo(ambiente_, Arrays);
  host().showModal(dialogo);
  inputConfermato_ = dialogo.confermato();
}

// ---- "&OK" -----------------------------------------------------------------------------------------

void QVDISTDO::Tasto_CmdOk() {
  shell::Globali& g = shell::globali(ambiente_);
  try {
    g.Valore_Lista.clear();
    setStatusText(QString());
    Fl_Ind = 0;
    // A name in Campi_In_Stampa[0] takes the place of the selected template before the checks
    // below, which therefore apply to it too.
    if (!Arrays.Campi_In_Stampa[0].isEmpty()) {
      Arrays.Campi_Selezionati[0] = Arrays.Campi_In_Stampa[0];
      if (Arrays.Campi_Selezionati[0].contains(QLatin1Char(' '))) {
        host().messageBox(QStringLiteral("Non sono ammessi spazi nei nomi dei file immagine"),
                          platform::mb::Information, caption());
        Lista_Img.setFocus();
        return;
      }
    }
    const QString modello = Arrays.Campi_Selezionati[0];
    if (!modello.isEmpty() && !documents::Nome_Modello_Valido(modello)) {
      host().messageBox(QStringLiteral("Il nome del file non deve contenere percorsi"), platform::mb::Exclamation,
                        caption());
      Nome_Testo.setFocus();
      return;
    }
    const QString cartellaTesti = shell::Cartella_Nativa(ambiente_, Path_Testi);
    // The name is appended directly, so the folder text must already end with a separator.
    const QString percorso = cartellaTesti + modello;
    // The empty folder is tested on its own because the bare file name would then be looked up in
    // the working directory.
    if (modello.isEmpty() || cartellaTesti.isEmpty() || !QFileInfo(percorso).isFile()) {
      host().beep();
      host().messageBox(QStringLiteral("Il testo richiamato in stampa nel percorso ") +
                            QDir::toNativeSeparators(percorso) +
                            QStringLiteral(" non esiste. Impossibile proseguire"),
                        platform::mb::Information, caption());
      Anno_Sc1.setFocus();
      return;
    }
    // Without "Salva Documenti" every document takes the template's name: in the templates folder
    // itself (the same folder reached by another name) it would replace the template.
    const QString cartellaDocumenti = shell::Cartella_Nativa(ambiente_, Path_File_Rtf);
    if (!Salva_File.isTicked() && !cartellaDocumenti.isEmpty() &&
        documents::Stesso_File(cartellaDocumenti + modello, percorso)) {
      host().messageBox(QStringLiteral("La cartella dei documenti generati coincide con quella dei testi: il testo "
                                       "verrebbe sovrascritto. Correggere i Parametri."),
                        platform::mb::Exclamation, caption());
      return;
    }
    Valori_Parametri.fill(QString());
    const platform::WorkScope lavoro(host(), QStringLiteral("Documenti in preparazione"));
    const std::optional<QStringList> testo =
        output::Documenti_Form(host(), caption()).Leggi_Modello(percorso);
    if (!testo) return;
    // A "~" anywhere in the template makes testoAssenza ask for two absences instead of one. It
    // has to be known before the run starts.
    Fl_Ind = documents::Ricerca_Car_Spec(*testo, {QStringLiteral("~")}) ? 1 : 0;
    Esamina_Record();
    setStatusText(QString());
    // PrRiga counts the employees taken on and is not lowered when the run is stopped, so a Cancel
    // at the first employee does not bring up this message.
    if (PrRiga == 0) {
      host().beep();
      host().messageBox(QStringLiteral("Non Ci Sono Elementi che soddisfano le selezioni programmate."),
                        platform::mb::Information, caption());
    }
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Tasto_CmdOk"), e);
  }
  PrRiga = 0;
}

// ---- The run ---------------------------------------------------------------------------------------

void QVDISTDO::Esamina_Record() {
  PrRiga = 0;
  // Both stores are emptied so that a free text typed in an earlier run, or the wish to reuse it,
  // does not carry over into this one.
  Valori_Parametri.fill(QString());
  Arrays.Parametri_Form.fill(QString());
  // The code tables are read once per run; an answer given in one run is never kept for the next.
  output::Memo_Letture::Corsa corsa(ambiente_);

  // The choices are copied once, so the filter gets the same ones for each employee. In the lists,
  // entry 0 and no selection both become an empty text.
  Selezioni_Documenti sel;
  sel.Cod_In = Cod_In.text();
  sel.Cod_Fi = Cod_Fi.text();
  sel.Sesso = Sesso_Sel.listIndex() > 0 ? Sesso_Sel.text() : QString();
  sel.Scelta_P = Scelta_P;
  sel.Sospesi = Sospesi.isTicked();
  sel.Anno_Sc1 = Anno_Sc1.text();
  sel.Scuola = Scuola_Sel.listIndex() > 0 ? Scuola_Sel.text() : QString();
  sel.Qualifica = Qualifica_Sel.listIndex() > 0 ? Qualifica_Sel.text() : QString();
  sel.Tipo_Nomina = Tipo_Nomina_Sel.listIndex() > 0 ? Tipo_Nomina_Sel.text() : QString();

  const QString modello = Arrays.Campi_Selezionati[0];
  QString precedente;
  try {
    // Equal surnames and first names in a stable order, so the same run makes the same documents.
    Dip = ambiente_.connessione().query(
        QStringLiteral("SELECT * FROM tb_cnl_dip ORDER BY fs_dip_cogn, fs_dip_nome, fs_dip_id"));
    for (; !Dip.eof(); Dip.moveNext()) {
      host().doEvents();
      const Dati_Filtro dati{Dip.value(QStringLiteral("fs_dip_cogn")), Dip.value(QStringLiteral("fs_dip_nome")),
                             Dip.value(QStringLiteral("fs_dip_sex")),  Dip.value(QStringLiteral("fs_dip_doc_ata")),
                             Dip.value(QStringLiteral("fs_dip_estr_amm")), Dip.value(QStringLiteral("fs_dip_sosp"))};
      const QString idDip = Dip.text(QStringLiteral("fs_dip_id"));
      // Handed over as a function, so the service periods are queried only if the filter asks for
      // them. It holds idDip by reference and must not outlive this turn of the loop.
      const auto serviziAnno = [this, &idDip] {
        std::vector<Periodo_Servizio> periodi;
        platform::db::Recordset rs = ambiente_.connessione().query(
            QStringLiteral("SELECT * FROM tb_per_scol WHERE fs_scol_dip_id = ? ORDER BY fd_scol_ini, fs_scol_prog"),
            {idDip});
        for (; !rs.eof(); rs.moveNext())
          periodi.push_back({rs.value(QStringLiteral("fs_scol_prog")), rs.value(QStringLiteral("fs_scol_sc_serv")),
                             dataColonna(rs.value(QStringLiteral("fd_scol_ini"))),
                             dataColonna(rs.value(QStringLiteral("fd_scol_end"))), rs.value(QStringLiteral("fs_scol_liv")),
                             rs.value(QStringLiteral("fs_scol_cat")), rs.value(QStringLiteral("fs_scol_anno1"))});
        return Servizi_Anno(periodi, Anno_Sc1.text(), Anno_Sc2.text());
      };
      const Esito_Filtro esito = Filtra_Selezioni(sel, dati, serviziAnno);
      if (esito.risposta == Risposta_Filtro::Salta) continue;

      // Emptying both columns also resets their cell 0, so the choices made for the previous
      // employee are forgotten.
      for (auto& colonna : Arrays.Elenco_Righe) colonna.fill(QString());
      // Cell 0 holds the count and the rows start at cell 1: three services fill cells 0 to 3. A
      // column therefore needs one cell more than Massimo_Righe_Elenco.
      const int servizi = std::min<int>(int(esito.servizi.size()), Massimo_Righe_Elenco);
      // With no services the cell stays empty, and testoServizio then opens no dialogue.
      if (servizi > 0) Arrays.Elenco_Righe[0][0] = QString::number(servizi);
      for (int r = 0; r < servizi; ++r) Arrays.Elenco_Righe[0][std::size_t(r + 1)] = esito.servizi.at(r);
      Riga_Ser = esito.Riga_Ser;

      ++PrRiga;
      const Esito_Documento esitoDocumento = documentoDipendente(modello, precedente);
      // An employee refused in the guided run is taken out of the count again, as no document was
      // made.
      if (esitoDocumento == Esito_Documento::Saltato) --PrRiga;
      if (esitoDocumento == Esito_Documento::Fine) break;
    }
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Esamina_Record"), e);
  }
  // Reached after an error or an early end as well, when the service and absence rows of the last
  // document may still be open.
  for (platform::db::Recordset* rs : {&Dip, &Serv, &Asse})
    if (rs->isOpen()) rs->close();
}

// Makes the document of the current employee. Saltato passes on to the next employee, Fine ends
// the whole run, and Fatto means the document was written and handed to printing. `precedente`
// carries the last document's name from one call to the next and changes only on Fatto.
QVDISTDO::Esito_Documento QVDISTDO::documentoDipendente(const QString& modello, QString& precedente) {
  const QString cognome = Dip.text(QStringLiteral("fs_dip_cogn"));
  const QString nome = Dip.text(QStringLiteral("fs_dip_nome"));
  const QString persona = cognome + QLatin1Char(' ') + nome;
  const QString cartellaDocumenti = shell::Cartella_Nativa(ambiente_, Path_File_Rtf);
  const QString percorsoModello = shell::Cartella_Nativa(ambiente_, Path_Testi) + modello;
  output::Documenti_Form documenti(host(), caption());
  // Repeats only while the previous document is still open and the person answers Ok; the other
  // paths return.
  for (;;) {
    if (Pilota.isTicked()) {
      const int risposta = host().messageBox(QStringLiteral("Il Dipendente ") + persona +
                                                 QStringLiteral(" soddisfa le selezioni impostate. ") +
                                                 QStringLiteral(" Vuoi trattarlo ?"),
                                             platform::mb::YesNoCancel | platform::mb::Question,
                                             QStringLiteral("Stampa Pilotata"));
      if (risposta == platform::mb::No) return Esito_Documento::Saltato;
      if (risposta == platform::mb::Cancel) return Esito_Documento::Fine;
    }
    setStatusText(QStringLiteral("Dipendente in stampa:") + persona);
    // A copy is passed, so Riga_Ser keeps the default period found by the filter if the loop
    // starts over.
    QString servizio = Riga_Ser;
    Leggi_Id_Servizio(servizio);

    // A template that cannot be read is refused by name: the next employee would meet the same fault.
    const std::optional<QStringList> modelloLetto = documenti.Leggi_Modello(percorsoModello);
    if (!modelloLetto) return Esito_Documento::Fine;
    const QStringList& righe = *modelloLetto;
    // Without "Salva Documenti" the name is the same for each employee, so each document replaces
    // the one before it. That is why an open previous document has to be closed first.
    const QString nomeDocumento = Salva_File.isTicked() ? documents::Nome_Documento(cognome, nome, modello) : modello;
    const QString percorso = cartellaDocumenti + nomeDocumento;

    if (!precedente.isEmpty() && documents::Documento_Aperto(cartellaDocumenti + precedente)) {
      const int risposta = host().messageBox(
          QStringLiteral("Confermare con <OK> per procedere alla elaborazione di ") + persona + shell::ACapo +
              QStringLiteral("(Il documento del dipendente precedente <") + precedente +
              QStringLiteral("> deve essere chiuso)"),
          platform::mb::OkCancel, QStringLiteral("Stampa documento di altro dipendente"));
      // Starts this employee again from the top, including the guided-run question, and then tests
      // the file once more.
      if (risposta == platform::mb::Ok) continue;
      return Esito_Documento::Fine;
    }
    if (!documenti.Attendi_Chiusura(percorso, QStringLiteral("Il documento di ") + persona + shell::ACapo +
                                                  QStringLiteral("Occorre chiuderlo per procedere con l'elaborazione.")))
      return Esito_Documento::Fine;

    // Only platform::Errore is handled here. Other exceptions leave this method and are reported
    // by Esamina_Record, where they end the run too.
    try {
      documents::Documento_Rtf documento(percorso, percorsoModello);
      // Called back for a field with its code, its width and the part of the line already built,
      // which testoCampoLibero shows as context.
      const auto valore = [this](int codice, int larghezza, const QString& finora) {
        return Prepara_Riga_Documenti(codice, larghezza, finora);
      };
      const auto errore = [this](const QString& messaggio) {
        host().messageBox(messaggio, platform::mb::Critical);
      };
      for (const QString& riga : righe)
        documento.scrivi_riga(documents::Toglie_Cancelletti(riga, valore, documents::Modello::Rtf, errore));
      // Kept inside the try so that an error while finishing the file is treated like one while
      // writing it.
      documento.chiudi();
    } catch (const platform::Errore& e) {
      // A document that cannot be written (no folder, no permission, a full disk) is left out
      // whole, and the run ends: every later document would meet the same fault.
      shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Esamina_Record"), e);
      return Esito_Documento::Fine;
    }
    // Closed so that the next employee's document cannot pick up rows belonging to this one.
    if (Serv.isOpen()) Serv.close();
    if (Asse.isOpen()) Asse.close();
    precedente = nomeDocumento;
    // Comes after the block that owns documento, which is closed and destroyed by the time the
    // file is printed.
    documenti.Stampa_File_Rtf(cartellaDocumenti, nomeDocumento, Editor_Rtf);
    return Esito_Documento::Fatto;
  }
}

// ---- The value of one field ------------------------------------------------------------------------

QString QVDISTDO::Prepara_Riga_Documenti(int codice, int larghezza, const QString& finora) {
  Testo_Campo testo;
  try {
    switch (Fonte_Codice(codice)) {
      // Returns before the formatting below, so such a field leaves no blanks in the line.
      case Fonte::Nessuna: return QString();
      case Fonte::Articolo:
      case Fonte::Finestra: {
        const Valori_Finestra finestra{Anno_Sc1.text(), Anno_Sc2.text(),
                                       Qualifica_Sel.listIndex() > 0 ? Qualifica_Sel.text() : QString(),
                                       Tipo_Nomina_Sel.listIndex() > 0 ? Tipo_Nomina_Sel.text() : QString(),
                                       Data_Stampa.text()};
        if (const auto campo = Campo_Finestra(codice, Dip.value(QStringLiteral("fs_dip_sex")), finestra))
          testo = *campo;
        break;
      }
      // School codes are passed unchanged, while employee, service and absence codes are first
      // reduced to a field number: 132 becomes employee field 32.
      case Fonte::Scuola: Select_Da_Anagrafe_Scuola(codice, testo.testo, testo.tipo); break;
      case Fonte::Badge: Select_Da_Anagrafe_Dipendenti(79, testo.testo, testo.tipo); break;
      case Fonte::Libero: testo.testo = testoCampoLibero(codice, larghezza, finora); break;
      case Fonte::Dipendente: Select_Da_Anagrafe_Dipendenti(codice - 100, testo.testo, testo.tipo); break;
      case Fonte::Servizio: testo = testoServizio(codice); break;
      case Fonte::Assenza: testo = testoAssenza(codice); break;
    }
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Prepara_Riga_Documenti"), e);
  }
  // A number that is not there (a Null amount, hours or percentage) prints as blanks, not as 0.
  if (testo.tipo == output::Tipi_FormattaStringa::Numero && testo.testo.trimmed().isEmpty())
    testo.tipo = output::Tipi_FormattaStringa::Testo_Sinistra;
  return output::FormattaStringa(ambiente_, testo.testo, testo.tipo, larghezza);
}

// Asks for a free text, or repeats the one already given in this run when Parametri_Form[2] is not
// zero.
QString QVDISTDO::testoCampoLibero(int codice, int larghezza, const QString& finora) {
  auto& pf = Arrays.Parametri_Form;
  // Codes 80 to 99 use places 0 to 19, so Valori_Parametri needs at least 20.
  QString& valore = Valori_Parametri[std::size_t(codice - 80)];
  if (Val(pf[2]) != 0 && !valore.isEmpty()) return valore;
  const QString cifre = QString::number(codice);
  pf[4] = QString::number(finora.size());
  // Shows the line so far with the field marked in it: after "Il ", code 85 with width 6 gives "Il
  // 85####" and position 3 in pf[4]. The max avoids a negative count when the width is below two.
  pf[0] = finora + cifre + QString(std::max<qsizetype>(0, larghezza - cifre.size()), QLatin1Char('#'));
  pf[1] = QString::number(larghezza);
  pf[3] = cognomeNome();
  mostraInputVa(QStringLiteral("D"));
  // Closed without "&Ok": the field stays blank and its code is asked again at its next field.
  if (!inputConfermato_) return QString();
  // The dialogue returns the typed text in the same cell that carried the line, so the line is
  // gone from here on.
  const QString testo = pf[0].left(larghezza);
  // An empty answer is kept as one blank, because an empty place means not yet asked and would
  // open the dialogue again.
  valore = testo.isEmpty() ? QStringLiteral(" ") : testo;
  return testo;
}

// The first service field of a document offers the choice of period when the filter listed
// services; later fields use the period then loaded.
Testo_Campo QVDISTDO::testoServizio(int codice) {
  auto& pf = Arrays.Parametri_Form;
  QString& stato = Arrays.Elenco_Righe[0][0];
  if (Val(stato) > 0) {
    pf[3] = cognomeNome();
    mostraInputVa(QStringLiteral("DS"));
    // Closed without "&Ok": the default service period of the run stays.
    if (inputConfermato_) {
      // The dialogue's answer counts from 0 while the rows start at cell 1, so answer 2 means cell
      // 3.
      const int riga = int(Val(pf[0])) + 1;
      if (riga >= 1 && riga <= int(Val(stato)) && riga < int(Arrays.Elenco_Righe[0].size())) {
        // The first ten characters of a row hold the period's identifier, padded with blanks.
        QString id = Arrays.Elenco_Righe[0][std::size_t(riga)].left(10).remove(QLatin1Char(' '));
        Leggi_Id_Servizio(id);
      }
    }
    // Cleared whatever the answer was, so the question comes once per document.
    stato.clear();
  }
  Testo_Campo testo;
  Select_Da_Servizio(codice - 150, testo.testo, testo.tipo);
  return testo;
}

// Cell 0 of the second column steers this method: empty or 0 means not read yet, a positive number
// is the count of absences to choose from, -1 means none to print and -2 means one is loaded. Only
// the first absence field of a document can open the dialogue.
Testo_Campo QVDISTDO::testoAssenza(int codice) {
  auto& pf = Arrays.Parametri_Form;
  QString& stato = Arrays.Elenco_Righe[1][0];
  Testo_Campo testo;
  if (Val(stato) == 0) {
    int Salta = 1;
    Leggi_Assenze_Anno(Salta);
    // Without absences the state must leave 0, or each further absence field would read them
    // again.
    if (Salta == 1) stato = QStringLiteral("-1");
  }
  if (Val(stato) > 0) {
    shell::Globali& g = shell::globali(ambiente_);
    const bool due = Fl_Ind == 1;
    // Emptied before the question so that a second absence chosen for an earlier employee is not
    // printed here.
    if (due) g.Valore_Lista.clear();
    pf[3] = cognomeNome();
    const int quante = int(Val(stato));
    mostraInputVa(due ? QStringLiteral("DAI") : QStringLiteral("DA"));
    // Answers count from 0, as for services; `quante` was taken before the dialogue opened.
    const int riga = int(Val(pf[0])) + 1;
    if (!inputConfermato_ || riga < 1 || riga > quante) {
      // Closed without "&Ok": this document prints no absence.
      g.Valore_Lista.clear();
      stato = QStringLiteral("-1");
    } else {
      stato = QStringLiteral("-2");
      const QString scelta = Arrays.Elenco_Righe[1][std::size_t(riga)];
      // Turns "15/03/2024" into "2024/03/15": the middle piece "/03/" brings both slashes along.
      // The row must hold the start date in its first ten characters and the end date in the next
      // ten.
      const auto annoMeseGiorno = [](const QString& data) { return data.mid(6, 4) + data.mid(2, 4) + data.mid(0, 2); };
      Leggi_Id_Assenza(annoMeseGiorno(scelta.mid(0, 10)), annoMeseGiorno(scelta.mid(10, 10)));
    }
  }
  // In the other states the text stays empty, so the field prints as blanks.
  if (stato == QLatin1String("-2")) Select_Da_Assenze(codice - 200, testo.testo, testo.tipo);
  return testo;
}

}  // namespace prints::staff_documents
