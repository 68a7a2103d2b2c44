// The run of a staff print: the checks of OK, the kind of print, the device, the record loop over
// the staff and the end of the run.

#include "output/dispositivo.h"
#include "output/memo_letture.h"
#include "platform/ambiente/ambiente.h"
#include "platform/text/value.h"
#include "prints/staff/decodifiche_anagrafe.h"
#include "prints/staff/qvdistdi.h"
#include "prints/staff/righe_anagrafe.h"
#include "prints/staff/righe_assenze.h"
#include "prints/staff/righe_contabili.h"
#include "prints/staff/righe_servizi.h"
#include "prints/staff/totali.h"
#include "prints/staff/valori.h"
#include "shell/date.h"
#include "shell/messaggi.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace prints::staff {

namespace {

// Runs a staff print from the OK button to the closing of the device. Tasto_CmdOk checks the boxes
// and hands over to eseguiPassate, which opens the device once and goes through the staff once or,
// with the previous year asked for, twice. Each pass rebuilds the selection strings and the
// headings, then EsaminaRecord filters, prints and totals the employees. The steps share the
// window's counters and flags (Cr, PrRiga, StampaXDip, StampatoQualcosa), so the order of the
// resets matters. annoPrecedente moves the period boxes back between the passes and restores them
// at the end.
const QString kZeri = QStringLiteral("00000000");
const QString kDataVuota = QStringLiteral("00/00/0000");

// Characters from `posizione` (counted from 1) replaced by `testo`, the string keeping its length
// where it is long enough; a shorter one is filled with "0" up to them.
void scriviIn(QString& stringa, int posizione, const QString& testo) {
  const qsizetype inizio = posizione - 1;
  // A string too short is first filled up: writing "1" at position 17 of an empty string gives
  // sixteen "0" and then the "1".
  if (stringa.size() < inizio + testo.size())
    stringa = stringa.leftJustified(inizio + testo.size(), QLatin1Char('0'));
  stringa.replace(inizio, testo.size(), testo);
}

// The period of a date box as the run reads it: "00000000" for no date, else yyyymmdd.
QString annoMeseGiorno(const QString& testo) {
  return testo == kDataVuota ? kZeri : shell::RovesciaData(testo).trimmed();
}

// The same day of the year before, on a date box "dd/mm/yyyy"; a box without a date stays.
QString annoPrima(const QString& testo) {
  // "31/08/2024" becomes "31/08/2023"; "00/00/0000" has year 0 and comes back unchanged.
  const int anno = int(Valore_Iniziale(testo.right(4)));
  if (anno <= 0) return testo;
  return testo.left(6) + QString::number(anno - 1);
}

// The hourglass of a run: the person waits from the first read to the end of the run.
class Attesa {
 public:
  void avvia(platform::Host& host, const QString& testo) {
    // A second call while the scope is held does nothing, so one wait covers both passes. An early
    // return releases it through the destructor.
    if (!scope_) scope_.emplace(host, testo);
  }
  void termina() { scope_.reset(); }

 private:
  std::optional<platform::WorkScope> scope_;
};

}  // namespace

// Called at the start of each pass and, when StampaXDip is 1, again at each change of employee.
// Arrays.Contatori_Totali is not touched here: EsaminaRecord clears it once per pass.
void QVDISTDI::Azzera_Totali() {
  Totali_Servizi.fill(0);
  Totali_GP1.fill(0);
  Totali_GP2.fill(0);
  Totali_GP3.fill(0);
  Totali_GG_Lavorativi.fill(0);
  Tipi_Totali_Assenze.fill(QString());
}

void QVDISTDI::Tasto_CmdOk() {
  output::Stato_Dispositivo& d = output::dispositivo(ambiente_);
  const auto info = [this](const QString& testo) {
    host().messageBox(testo, platform::mb::Information, caption());
  };
  try {
    d.Tipo_Carattere_Richiesto.clear();
    setStatusText(QString());

    const QString da = Cod_In.text();
    const QString a = Cod_Fi.text();
    // The final surname is compared only on as many characters as the initial one has: from "B" to
    // "BIANCHI" passes, from "ROSSI" to "RO" is refused. An empty final surname with an initial
    // one given is refused too, while an empty initial one always passes.
    if (!(da.isEmpty() && a.isEmpty()) && a.left(da.size()) < da) {
      info(QStringLiteral("Il Cognome Finale deve essere maggiore del Cognome Iniziale"));
      Cod_In.setFocus();
      return;
    }
    // Index 0 of either list counts as no choice, so the two exclude each other only from index 1
    // on.
    if (Scuola_Sel.listIndex() > 0 && !Scuola_Sel.text().isEmpty() && Ord_Sel.listIndex() > 0 &&
        !Ord_Sel.text().isEmpty()) {
      info(QStringLiteral(
          "Non è ammessa la selezione di una sede di servizio insieme ad un ordine di scuola"));
      Scuola_Sel.setFocus();
      return;
    }
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Tasto_CmdOk"), e);
    return;
  }
  // Box texts left from an earlier run must not be put back by this one.
  primoPassaggio_.reset();
  eseguiPassate();
}

void QVDISTDI::eseguiPassate() {
  output::Stato_Dispositivo& d = output::dispositivo(ambiente_);
  const auto info = [this](const QString& testo) {
    host().messageBox(testo, platform::mb::Information, caption());
  };
  const auto errore = [this](const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Tasto_CmdOk"), e);
  };
  // Tells whether there is a device to close: before it is set a failure may simply return,
  // afterwards every way out has to reach the closing steps below the loop.
  bool aperto = false;
  output::Stampa_Finestra finestra;
  Attesa attesa;
  // The code tables are read once per run, both passes included: the next run sees every change.
  output::Memo_Letture::Corsa memoDellaCorsa(ambiente_);
  for (bool secondaPassata = false;;) {
    try {
      // Flags and column positions start from zero in each pass, because the code below and
      // PreparaIntestazione work them out again.
      StampaXDip = 0;
      TipoStampa = 0;
      Col_GG_Servizio = Col_Lordo_Dipendente = Col_Oneri_Stato = Col_Ore_Classe = 0;
      Col_Tipo_Assenza = Col_GP1 = Col_GP2 = Col_GP3 = Col_GG_Lavorativi = 0;
      Data_Dal = Data_Dal.trimmed();
      Data_Al = Data_Al.trimmed();

      auto& campi = Arrays.Campi_Selezionati;
      auto& sel = Arrays.Selezioni_Stampa;
      for (const int area : {Area_Servizi, Area_Assenze}) {
        if (campi[std::size_t(area)].isEmpty()) continue;
        // The zeros in front give eight characters whatever the date holds: an empty Data_Dal
        // becomes "00000000". The start fills positions 1 to 8, the end 9 to 16.
        scriviIn(sel[std::size_t(area)], 1, (kZeri + Data_Dal).right(8));
        scriviIn(sel[std::size_t(area)], 9, (kZeri + Data_Al).right(8));
      }
      const auto codici = [](const QString& lista) {
        QList<int> risultato;
        // The list is read two characters at a time, so "0136" gives 1 and 36; a single character
        // left over is ignored.
        for (qsizetype p = 0; p + 1 < lista.size(); p += 2)
          risultato << int(Valore_Iniziale(lista.mid(p, 2)));
        return risultato;
      };
      if (!campi[Area_Servizi].isEmpty() && Ok_Export == 0) {
        TipoStampa = 1;
        // The flag is put back to "0" before code 36 may raise it, since the selection string
        // outlives the run and could still hold an earlier "1". Code 36 also turns on the print by
        // employee.
        scriviIn(sel[Area_Servizi], 17, QStringLiteral("0"));
        if (codici(campi[Area_Servizi]).contains(36)) {
          scriviIn(sel[Area_Servizi], 17, QStringLiteral("1"));
          StampaXDip = 1;
        }
      }
      if (!campi[Area_Assenze].isEmpty() && Ok_Export == 0) {
        TipoStampa = 2;
        // Positions 33 to 35 are cleared together, then codes 20, 21 and 22 raise one each; only
        // 20 also asks for the print by employee.
        scriviIn(sel[Area_Assenze], 33, QStringLiteral("000"));
        const QList<int> assenze = codici(campi[Area_Assenze]);
        if (assenze.contains(20)) {
          scriviIn(sel[Area_Assenze], 33, QStringLiteral("1"));
          StampaXDip = 1;
        }
        if (assenze.contains(21)) scriviIn(sel[Area_Assenze], 34, QStringLiteral("1"));
        if (assenze.contains(22)) scriviIn(sel[Area_Assenze], 35, QStringLiteral("1"));
      }

      d.Separatore = Br;
      if (dstampa(0).value()) d.Tipo_Dispositivo = output::Dispositivo_Stampante;
      if (dstampa(1).value()) d.Tipo_Dispositivo = output::Dispositivo_Video;
      if (dstampa(2).value()) d.Tipo_Dispositivo = output::Dispositivo_File;
      // The print's own name from its print date, for the file and for the PDF printer alike.
      finestra.Nome_File_Proposto =
          QStringLiteral("Stampa_Dipendenti") + QStringLiteral("_") +
          shell::RovesciaData(Data_Stampa.text()) +
          (Br == QLatin1String("\t") ? QStringLiteral(".xls") : QStringLiteral(".txt"));
      finestra.Titolo = caption();

      PreparaIntestazione();
      // Element 5 is the rule line under the columns. Empty or a lone "|" means that no column was
      // chosen; otherwise its length is the width the device is opened with.
      const QString& regola = Righe_Intestazione[5];
      if (regola == QLatin1String("|") || regola.isEmpty()) {
        host().beep();
        info(QStringLiteral("Non è stato selezionato nessun dato da stampare. Impossibile proseguire"));
        Anno_Sc1.setFocus();
        if (!aperto) return;
        // Cannot happen once a first pass has printed its columns; the device is closed all the same.
        bool nessuna = true;
        // Passing true makes annoPrecedente restore the boxes instead of moving them back once
        // more.
        if (secondaPassata) annoPrecedente(nessuna);
        break;
      }

      if (!aperto) {
        int risposta = 0;
        // On -1 or answer 2 the run ends here, with no device to close and no box changed.
        if (output::Init_Dispositivo(ambiente_, int(regola.size()), risposta, finestra) == -1 ||
            risposta == 2)
          return;
        aperto = true;
        PrRiga = 0;
        npag = 0;
        Primst = 0;
        Cr = 0;
      } else {
        // The second pass goes on with the same device: only Cr and PrRiga restart, while npag and
        // Primst keep the values the first pass left.
        Cr = 0;
        PrRiga = 0;
      }

      output::Colonne_Dispositivo(ambiente_, Tipi_Colonne);
      // Started only after Init_Dispositivo has returned, so the wait does not cover the opening
      // of the device.
      attesa.avvia(host(), caption());
      StampatoQualcosa = 0;
      EsaminaRecord();
      if (StampatoQualcosa == 0) {
        host().beep();
        info(Ok_Export == 1
                 ? QStringLiteral("Non Ci Sono Elementi da Esportare per il periodo selezionato.")
                 : QStringLiteral("Non Ci Sono Elementi che soddisfano le selezioni programmate."));
      }
    } catch (const std::exception& e) {
      errore(e);
      // With the device open the error does not end the run: control goes on below, so that the
      // boxes are restored and the device is closed.
      if (!aperto) return;
    }

    // The second pass goes on to annoPrecedente even if the tick has been removed meanwhile,
    // otherwise the boxes would stay one year back.
    if (!Stampo_Anno_Precedente.isTicked() && !secondaPassata) break;
    annoPrecedente(secondaPassata);
    if (!secondaPassata) break;
  }

  // Closing the device and restoring the font are tried separately, so a failure of the first does
  // not prevent the second.
  try {
    Chiudi_dispositivo();
  } catch (const std::exception& e) {
    errore(e);
  }
  // Cleared only now, because Chiudi_dispositivo reads it to decide on the end message.
  PrRiga = 0;
  try {
    output::Ripristina_Carattere(ambiente_);
  } catch (const std::exception& e) {
    errore(e);
  }
  attesa.termina();
  setStatusText(QString());
}

// The previous year's pass: before it, the boxes move one year back; after it, they are put back as
// they were. `secondaPassata` tells which of the two is due, and is flipped.
void QVDISTDI::annoPrecedente(bool& secondaPassata) {
  if (!secondaPassata) {
    // The texts are saved as they stand, since adding a year back would not undo the cases left
    // unmoved, such as "9999" or a box without a date.
    primoPassaggio_ = Testi_Primo_Passaggio{Anno_Sc1.text(), Anno_Sc2.text(), Da_Data.text(), A_Data.text()};
    // "9999" takes every year, this one's and the one before.
    if (Anno_Sc1.text() != QLatin1String("9999")) {
      Anno_Sc1.setText(QString::number(qint64(Valore_Iniziale(Anno_Sc1.text())) - 1));
      // An empty second year stays empty; read as a number it would become "-1".
      if (!Anno_Sc2.text().trimmed().isEmpty())
        Anno_Sc2.setText(QString::number(qint64(Valore_Iniziale(Anno_Sc2.text())) - 1));
    }
    Da_Data.setText(annoPrima(Da_Data.text()));
    A_Data.setText(annoPrima(A_Data.text()));
    // eseguiPassate copies Data_Dal and Data_Al into the selection strings at the start of each
    // pass, so they have to follow the boxes.
    Data_Dal = annoMeseGiorno(Da_Data.text());
    Data_Al = annoMeseGiorno(A_Data.text());
    secondaPassata = true;
    return;
  }
  if (primoPassaggio_) {
    Anno_Sc1.setText(primoPassaggio_->Anno_Sc1);
    Anno_Sc2.setText(primoPassaggio_->Anno_Sc2);
    Da_Data.setText(primoPassaggio_->Da_Data);
    A_Data.setText(primoPassaggio_->A_Data);
    Data_Dal = annoMeseGiorno(Da_Data.text());
    Data_Al = annoMeseGiorno(A_Data.text());
    primoPassaggio_.reset();
  }
  secondaPassata = false;
}

void QVDISTDI::EsaminaRecord() {
  const output::Stato_Dispositivo& d = output::dispositivo(ambiente_);
  bool fine = false;
  // Each step reports its own failure and the loop goes on with the next; a missing current row
  // ends the loop without a message.
  const auto passo = [this, &fine](const std::function<void()>& azione) {
    // Once the current row is missing, the remaining steps are skipped until `fine` is cleared
    // after the loop.
    if (fine) return;
    try {
      azione();
    } catch (const platform::Errore& e) {
      if (e.numero() == platform::codici::NessunRecordCorrente) {
        fine = true;
        return;
      }
      shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("EsaminaRecord"), e);
    } catch (const std::exception& e) {
      shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("EsaminaRecord"), e);
    }
  };

  const QString inizioRiga = d.Tipo_Dispositivo == output::Dispositivo_Stampante ? Br : QString();
  OkNotaDecGiu = 0;
  passo([this] {
    const QString cartella = Arrays.Parametri_Form[0].trimmed();
    const QString& nomi = Arrays.Parametri_Form[1];
    const auto prepara = [&](auto& righe, int posto) {
      righe.fill(QString());
      // Element 0 of each export array holds the path of its file, the folder plus a name from a
      // 20-character slot: for slot 2, characters 41 to 60.
      righe[0] = cartella + nomi.mid(posto * 20, 20).trimmed();
    };
    prepara(Righe_Dipendenti, 0);
    prepara(Righe_Nomine, 1);
    prepara(Righe_Assenze_Zero, 2);
    prepara(Righe_Assenze_Ridotte, 3);
  });
  Conta_Righe_Export.fill(0);
  Arrays.Contatori_Totali.fill(0);
  Azzera_Totali();
  OkStampato = 1;

  passo([this] {
    Dip = ambiente_.connessione().query(QStringLiteral("SELECT * FROM tb_cnl_dip ORDER BY fs_dip_cogn"));
  });
  QString idPrecedente;
  bool interrotto = false;
  int letti = 0;
  // If the query failed, its error has been reported and the recordset may not be open, so this is
  // checked before eof.
  while (!fine && Dip.isOpen() && !Dip.eof()) {
    if (++letti % 50 == 0) {
      host().progress(letti, Dip.recordCount());
      host().doEvents();
    }
    int esito = 0;
    // The result steers the loop: 0 prints the employee, 1 passes to the next, 2 stops the pass
    // without totals or export files.
    Filtra_Selezioni(esito);
    if (esito == 2) {
      interrotto = true;
      break;
    }
    if (esito == 1) {
      Dip.moveNext();
      continue;
    }
    // Counted before the line is certain; it is taken back on a "No" below or when OkStampato is
    // not 1 after the line.
    ++PrRiga;
    QString riga = inizioRiga;
    const QString cognome = Dip.text(QStringLiteral("fs_dip_cogn"));
    const QString nome = Dip.text(QStringLiteral("fs_dip_nome"));

    if (StampaXDip == 1) {
      const QString id = Dip.text(QStringLiteral("fs_dip_id"));
      if (id != idPrecedente) {
        // The totals of an employee come out when the next one arrives, so the first has nothing
        // before it and the last is served by the closing steps after the loop.
        if (!idPrecedente.isEmpty()) {
          passo([this] { Stampa_Totali(*this); });
          passo([this] { Stampa_Fine_Pagina(); });
          Azzera_Totali();
          Cr = 0;
          PrRiga = 0;
        }
        idPrecedente = id;
        passo([&] {
          QString comune;
          Leggi_Id_Comune(*this, Dip.text(QStringLiteral("fs_dip_cnasc_id")), Comune_Nome_E_Provincia,
                          comune);
          // Only the first Pos_Dip characters are kept, so that each name replaces the one before
          // it instead of being added to it.
          Righe_Intestazione[4] = Righe_Intestazione[4].left(Pos_Dip) + cognome + QStringLiteral(" ") + nome +
                                  QStringLiteral(" nato il ") +
                                  platform::text::valueToText(Dip.value(QStringLiteral("fd_dip_dnasc"))) +
                                  QStringLiteral(" a ") + comune;
        });
      }
    }

    if (Pilota.isTicked()) {
      const int risposta =
          host().messageBox(QStringLiteral("Il Dipendente ") + cognome + QStringLiteral(" ") + nome +
                                QStringLiteral(" soddisfa le selezioni impostate. ") +
                                QStringLiteral(" Vuoi includerlo nell'elenco ?"),
                            platform::mb::YesNoCancel, QStringLiteral("Stampa Pilotata"));
      // Cancel leaves only the loop: unlike result 2 of the filter, the closing steps below still
      // run for the employees already handled.
      if (risposta == platform::mb::Cancel) break;
      if (risposta == platform::mb::No) {
        --PrRiga;
        Dip.moveNext();
        continue;
      }
    }
    setStatusText(QStringLiteral("Dipendente in stampa: ") + cognome + QStringLiteral(" ") + nome);
    passo([this] { Somma_Su_Totali_da_Anagrafe(*this); });

    if (Ok_Export == 1) {
      if (Dip.text(QStringLiteral("fs_dip_cod_fisc")).trimmed().isEmpty()) {
        host().messageBox(QStringLiteral("Il dipendente ") + cognome + QStringLiteral(" ") + nome +
                              QStringLiteral(" viene scartato in quanto non ha il Codice Fiscale."),
                          platform::mb::Critical);
      } else if (estensioni_.Export_Servizi_Assenze) {
        passo([&] { estensioni_.Export_Servizi_Assenze(*this, riga); });
        // The export hook has no return value: it stops the loop by putting "Fine" in the line. Up
        // to then each employee goes straight to the next row, past the print code below.
        if (riga == QLatin1String("Fine")) break;
      }
      Dip.moveNext();
      continue;
    }

    const auto& inStampa = Arrays.Campi_In_Stampa;
    // The same line is handed on by reference, personal data first and accounting next. Services
    // take precedence over absences; the line is printed here only if neither has fields.
    if (!inStampa[Area_Anagrafico].isEmpty()) passo([&] { RigaDiStampa_da_Anagrafe(*this, riga); });
    if (!inStampa[Area_Contabili].isEmpty()) {
      int esco = 0;
      passo([&] { RigaDiStampa_da_Contabili(*this, riga, esco); });
      // The value 7 in `esco` ends the loop, with the closing steps still to come.
      if (esco == 7) break;
    }
    if (!inStampa[Area_Servizi].isEmpty()) {
      passo([&] { RigaDiStampa_da_Servizi(*this, riga); });
    } else if (!inStampa[Area_Assenze].isEmpty()) {
      passo([&] { RigaDiStampa_da_Assenze(*this, riga); });
    } else {
      passo([&] {
        Stampa_Riga(riga);
        StampatoQualcosa = 1;
      });
    }

    if (Riga_Sep.isTicked() || StampaXDip == 1) {
      if (OkStampato == 1) {
        passo([this] { Output_Riga(Righe_Intestazione[5]); });
        // The rule takes a line of the page as well, so the countdown in Cr has to include it.
        --Cr;
      } else {
        --PrRiga;
      }
    }
    if (fine) break;
    // A failed move that is not a missing current row is reported, and the loop condition is
    // tested again.
    passo([this] { Dip.moveNext(); });
  }

  if (Dip.isOpen()) {
    // The loop moves the bar every 50 rows: at its end the bar is full, however many there were.
    const int righe = std::max(Dip.recordCount(), 1);
    host().progress(righe, righe);
    Dip.close();
  }
  if (interrotto) return;
  // The loop may have ended on a missing row; with `fine` still set the steps below would do
  // nothing.
  fine = false;
  if (Conta_Righe_Export[0] != 0 && Ok_Export == 1 && estensioni_.Scrivi_Files_Export)
    passo([this] { estensioni_.Scrivi_Files_Export(*this); });
  // Final totals belong to printer and screen only: none for a file, for an export or when nothing
  // was printed.
  if (StampatoQualcosa == 0 || dstampa(2).value() || Ok_Export == 1) return;
  passo([this] {
    --Cr;
    // Below zero the page has no room left, so the headings go out first and Cr is lowered again
    // for the line that follows.
    if (Cr < 0) {
      StampaIntestazione(Righe_Intestazione);
      --Cr;
    }
    // With separators or the print by employee the rule has already followed the last employee.
    if (!Riga_Sep.isTicked() && StampaXDip == 0) Output_Riga(Righe_Intestazione[5]);
  });
  passo([this] { Stampa_Totali(*this); });
  passo([this] { Stampa_Fine_Pagina(); });
}

void QVDISTDI::Chiudi_dispositivo() {
  // An output that failed, already reported, gets no end message.
  if (!output::Chiudi_Disp_Stampa(ambiente_, Br)) return;
  // Output to the screen ends without a message, and so does a run whose last pass counted no
  // line.
  if (PrRiga > 0 && (dstampa(0).value() || dstampa(2).value())) {
    host().beep();
    host().messageBox(output::Testo_Fine_Elaborazione(ambiente_), platform::mb::Information, caption());
  }
}

}  // namespace prints::staff
