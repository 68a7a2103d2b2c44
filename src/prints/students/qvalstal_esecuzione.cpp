// The run of a student print: the checks of OK, the device, the record loop over the students and
// the end of the run.

#include "documents/nomi.h"
#include "output/dispositivo.h"
#include "output/memo_letture.h"
#include "platform/ambiente/ambiente.h"
#include "platform/paths/paths.h"
#include "prints/students/codici_alunni.h"
#include "prints/students/documenti_alunni.h"
#include "prints/students/qvalstal.h"
#include "shell/date.h"
#include "shell/messaggi.h"
#include "shell/numeri.h"
#include "shell/parametri.h"
#include "students/letture_codici.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <functional>

namespace prints::students {

void QVALSTAL::Tasto_CmdOk() {
  output::Stato_Dispositivo& d = output::dispositivo(ambiente_);
  const QString nomeSub = QStringLiteral("Tasto_CmdOk");
  const auto info = [this](const QString& testo) {
    host().messageBox(testo, platform::mb::Information, caption());
  };
  // Each step reports its own failure and the run goes on with the next one.
  const auto passo = [this, &nomeSub](const std::function<void()>& azione) {
    try {
      azione();
    } catch (const std::exception& e) {
      shell::Mostra_Errore_Sub(ambiente_, nomeSub, e);
    }
  };

  bool ferma = false;
  passo([&] {
    d.Tipo_Carattere_Richiesto.clear();
    Rtf = 0;
    setStatusText(QString());

    if (Cod_Fi.text().isEmpty() && !Cod_In.text().isEmpty()) Cod_Fi.setText(Cod_In.text());
    const QString da = Cod_In.text();
    const QString a = Cod_Fi.text();
    if (!(da.isEmpty() && a.isEmpty()) && a.left(da.size()) < da) {
      info(QStringLiteral("Il Cognome Finale deve essere maggiore del Cognome Iniziale"));
      Cod_In.setFocus();
      ferma = true;
    }
  });
  if (ferma) return;

  if (Sost_Campi.isTicked()) {
    const int risposta = host().messageBox(
        QStringLiteral(
            "Con la scelta effettuata il programma sostituisce il valore del <primo campo> impostato "
            "nella sezione <altri filtri> del curricolo su tutti gli alunni selezionati. Confermi?"),
        platform::mb::YesNo, QStringLiteral("Attenzione!"));
    if (risposta == platform::mb::No) return;
  }

  output::Stampa_Finestra finestra{QStringLiteral("Stampa_Alunni"), caption()};
  passo([&] {
    d.Separatore = Br;
    if (dstampa(0).value()) {
      d.Tipo_Dispositivo = output::Dispositivo_Stampante;
    } else if (dstampa(1).value()) {
      d.Tipo_Dispositivo = output::Dispositivo_Video;
    } else if (dstampa(2).value()) {
      d.Tipo_Dispositivo = output::Dispositivo_File;
      finestra.Nome_File_Proposto +=
          QStringLiteral("_") + shell::RovesciaData(Data_Stampa.text()) +
          (Br == QLatin1String("\t") ? QStringLiteral(".xls") : QStringLiteral(".txt"));
    }
  });

  if (Modo_Esecuzione != Modo_Documenti) {
    passo([this] { PreparaIntestazione(); });
    const QString& regola = Righe_Intestazione[5];
    if (regola == QLatin1String("|") || regola.isEmpty()) {
      host().beep();
      info(QStringLiteral("Non è stato selezionato nessun dato da stampare. Impossibile proseguire"));
      Anno_Sc1.setFocus();
      return;
    }
  } else {
    passo([&] {
      if (Attiva_Input_3A.isTicked()) {
        host().beep();
        info(QStringLiteral(
            "Attenzione, occorre rimuovere la spunta da <Input valutaz. 3^ Area>. Impossibile proseguire"));
        Attiva_Input_3A.setFocus();
        ferma = true;
        return;
      }
      QString& modello = Arrays.Campi_Selezionati[0];
      if (!Arrays.Campi_In_Stampa[0].isEmpty()) modello = Arrays.Campi_In_Stampa[0];
      if (modello.contains(QLatin1Char(' '))) {
        info(QStringLiteral("Non sono ammessi spazi nei nomi dei file immagine"));
        Lista_Img.setFocus();
        ferma = true;
        return;
      }
      // A template is a file of the templates folder: a name with a path could read any file.
      if (!modello.isEmpty() && !documents::Nome_Modello_Valido(modello)) {
        info(QStringLiteral("Il nome del file non deve contenere percorsi"));
        Lista_Img.setFocus();
        ferma = true;
        return;
      }
      // Only a file is a template: a missing name leaves the bare folder, which is none.
      const QString percorso =
          platform::paths::findCaseInsensitive(shell::Cartella_Nativa(ambiente_, Path_Testi) + modello);
      if (modello.isEmpty() || !QFileInfo(percorso).isFile()) {
        host().beep();
        info(QStringLiteral("Il testo richiamato in stampa nel percorso ") +
             QDir::toNativeSeparators(shell::Cartella_Nativa(ambiente_, Path_Testi) + modello) +
             QStringLiteral(" non esiste. Impossibile proseguire"));
        Anno_Sc1.setFocus();
        ferma = true;
        return;
      }
      if (modello.right(4).toUpper() == QLatin1String(".RTF")) Rtf = 1;
      if (Rtf == 1 && Scuola_Sel.text().isEmpty()) {
        info(QStringLiteral("La Scuola è obbligatoria per la stampa con i moduli di tipo RTF"));
        Anno_Sc1.setFocus();
        ferma = true;
        return;
      }
      if (Rtf == 1 && Classe_Sel.text().isEmpty() && (Opz_I_F(0).value() || Opz_I_F(1).value())) {
        info(QStringLiteral("La Classe è obbligatoria per la stampa con i moduli di tipo RTF"));
        Anno_Sc1.setFocus();
        ferma = true;
        return;
      }
      if (Solo_Materie_Con_Debito.isTicked() && shell::Valore_Iniziale(Anno_Deb1.text()) < 1900) {
        info(QStringLiteral("E' obbligatorio indicare l'anno scolastico relativo ai debiti formativi"));
        Anno_Deb1.setFocus();
        ferma = true;
        return;
      }
      Leggi_Tb_Alu_Par(Mlt_Ore);
    });
    if (ferma) return;
  }

  if (Rtf == 0) {
    int risposta = 0;
    int esito = -1;
    passo([&] {
      esito = output::Init_Dispositivo(ambiente_, int(Righe_Intestazione[5].size()), risposta, finestra);
    });
    if (esito == -1 || risposta == 2) return;
    output::Colonne_Dispositivo(ambiente_, Tipi_Colonne);
  }

  // The hourglass of a run: the person waits from the start of the loop to the end of the run.
  const platform::WorkScope attesa(host(), caption());
  passo([this] { Esamina_Record(); });
  // A document run the person gave up before its first student says nothing more.
  if (PrRiga == 0 && !(Modo_Esecuzione == Modo_Documenti && Documento.Fine)) {
    host().beep();
    info(QStringLiteral("Non Ci Sono Elementi che soddisfano le selezioni programmate."));
  }
  passo([this] { Chiudi_dispositivo(); });
  PrRiga = 0;
  setStatusText(QString());
  passo([this] { output::Ripristina_Carattere(ambiente_); });
}

void QVALSTAL::Esamina_Record() {
  const output::Stato_Dispositivo& d = output::dispositivo(ambiente_);
  const QString nomeSub = QStringLiteral("Esamina_Record");
  bool fine = false;
  // Each step reports its own failure and the loop goes on with the next; a missing current row
  // ends the loop without a message.
  const auto passo = [this, &fine, &nomeSub](const std::function<void()>& azione) {
    if (fine) return;
    try {
      azione();
    } catch (const platform::Errore& e) {
      if (e.numero() == platform::codici::NessunRecordCorrente) {
        fine = true;
        return;
      }
      shell::Mostra_Errore_Sub(ambiente_, nomeSub, e);
    } catch (const std::exception& e) {
      shell::Mostra_Errore_Sub(ambiente_, nomeSub, e);
    }
  };
  const bool documenti = Modo_Esecuzione == Modo_Documenti;
  const bool suFile = d.Tipo_Dispositivo == output::Dispositivo_File;

  PrRiga = 0;
  if (!estensioni_.FiltraSelezioni) return;
  npag = 0;
  Primst = 0;
  Cr = 0;
  Arrays.Contatori_Totali.fill(0);
  Arrays.Parametri_Form.fill(QString());
  // What the run reads once is kept for this run only: a change made between two runs is seen.
  output::Memo_Letture::Corsa memoDellaCorsa(ambiente_);
  if (documenti) {
    // The values typed for the free fields last for one run.
    Documento.Nuova_Corsa();
    Valori_Campi_Variabili.fill(QString());
  }
  if (documenti && Rtf == 1 && estensioni_.Prepara_Documenti) {
    try {
      estensioni_.Prepara_Documenti(*this);
    } catch (const std::exception& e) {
      shell::Mostra_Errore_Sub(ambiente_, nomeSub, e);
      Documento.Fine = true;
    }
  }
  // No folder for the documents: the run ends before its first student.
  if (documenti && Documento.Fine) return;

  try {
    const bool consenso = Autorizzazione_Sel.listIndex() >= 0;
    Alu = ambiente_.connessione().query(
        QStringLiteral("SELECT * FROM tb_alu_alunni") +
            (consenso ? QStringLiteral(" WHERE fi_alu_flg_dp = ?") : QString()) +
            QStringLiteral(" ORDER BY fs_alu_cogn"),
        consenso ? QVariantList{Autorizzazione_Sel.listIndex()} : QVariantList{});
  } catch (const std::exception& e) {
    // Without the students there is nothing to print: said once, and the run ends.
    shell::Mostra_Errore_Sub(ambiente_, nomeSub, e);
    return;
  }

  const auto scriviRiga = [&](QString& riga) {
    passo([&] { Controlla_Lunghezza_Riga(riga); });
    passo([&] {
      --Cr;
      if (Cr < 0) {
        if (!suFile) {
          StampaIntestazione(Righe_Intestazione);
          --Cr;
        } else {
          // Only its being below 0 matters on a file; it stays there instead of running down.
          Cr = -1;
          if (Primst == 0) {
            Primst = 1;
            if (Stampa_Intestazione.isTicked()) Output_Riga(Righe_Intestazione[6]);
          }
        }
      }
    });
    passo([&] { Output_Riga(riga); });
    if (Riga_Sep.isTicked()) {
      passo([this] { Output_Riga(Righe_Intestazione[5]); });
      --Cr;
    }
  };
  const auto altreAree = [&](QString& riga) {
    const auto& inStampa = Arrays.Campi_In_Stampa;
    const std::pair<int, const std::function<void(QVALSTAL&, QString&)>*> aree[] = {
        {Area_Curricolo, &estensioni_.RigaDiStampa_da_Curricol},
        {Area_Iscrizioni, &estensioni_.RigaDiStampa_da_Iscrizio},
        {Area_Varie, &estensioni_.RigaDiStampa_Da_Varie_Al}};
    for (const auto& [area, costruttore] : aree)
      if (!inStampa[std::size_t(area)].isEmpty() && *costruttore) passo([&] { (*costruttore)(*this, riga); });
  };

  // The loop moves the bar every 50 students: when it ends the bar is full, however many there were.
  const auto chiudiAlunni = [this] {
    if (!Alu.isOpen()) return;
    const int righe = std::max(Alu.recordCount(), 1);
    host().progress(righe, righe);
    Alu.close();
  };
  int letti = 0;
  while (!fine && !Alu.eof()) {
    if (++letti % 50 == 0) {
      host().progress(letti, Alu.recordCount());
      host().doEvents();
    }
    Punt_212 = 1;
    int Salta = 0;
    QString Vlc;
    int id = 0;
    try {
      estensioni_.FiltraSelezioni(*this, Salta, Vlc, id);
    } catch (const std::exception& e) {
      // A student the filter could not judge is left out.
      shell::Mostra_Errore_Sub(ambiente_, nomeSub, e);
      Salta = 1;
    }
    if (Salta == 2) {
      chiudiAlunni();
      return;
    }
    if (Salta == 1 || (Sost_Campi.isTicked() && Salta == 0)) {
      passo([this] { Alu.moveNext(); });
      continue;
    }

    ++PrRiga;
    QString riga = d.Tipo_Dispositivo == output::Dispositivo_Stampante ? Br : QString();
    const QString cognome = Testo_Di(Alu, "fs_alu_cogn");
    const QString nome = Testo_Di(Alu, "fs_alu_nome");
    if (Pilota.isTicked()) {
      const int risposta =
          host().messageBox(QStringLiteral("L'alunno ") + cognome + QStringLiteral(" ") + nome +
                                QStringLiteral(" soddisfa le selezioni impostate. ") +
                                (documenti ? QStringLiteral(" Vuoi includerlo nella stampa ?")
                                           : QStringLiteral(" Vuoi includerlo nell'elenco ?")),
                            platform::mb::YesNoCancel, QStringLiteral("Stampa Pilotata"));
      if (risposta == platform::mb::Cancel) {
        --PrRiga;
        break;
      }
      if (risposta == platform::mb::No) {
        --PrRiga;
        passo([this] { Alu.moveNext(); });
        continue;
      }
    }
    setStatusText(QStringLiteral("Alunno in stampa:") + cognome + QStringLiteral(" ") + nome);
    if (Salta == 99 && estensioni_.Sostituisci_Campi)
      passo([&] { estensioni_.Sostituisci_Campi(*this, Vlc, id); });

    if (documenti) {
      if (estensioni_.Documento_Alunno) passo([this] { estensioni_.Documento_Alunno(*this); });
      // A document that could not be written, or the person who stopped: the run ends here.
      if (Documento.Fine) break;
    } else {
      const auto& inStampa = Arrays.Campi_In_Stampa;
      if (!inStampa[Area_Anagrafico].isEmpty() && estensioni_.RigaDiStampa_da_Anagrafe)
        passo([&] { estensioni_.RigaDiStampa_da_Anagrafe(*this, riga); });
      if (!inStampa[Area_Familiari].isEmpty()) {
        Id_Familiari.fill(QString());
        int membro = -1;
        if (estensioni_.Leggi_Id_Familiari)
          passo([&] {
            estensioni_.Leggi_Id_Familiari(*this, Alu.text(QStringLiteral("fs_alu_id")), Id_Familiari);
          });
        if (Tutti_I_Familiari == 1) {
          qsizetype lunghezzaAnagrafico = -1;
          // One line per member; an empty slot after the first three ends the student.
          while (!fine && ++membro < int(Id_Familiari.size())) {
            if (Id_Familiari[std::size_t(membro)].isEmpty()) {
              if (membro > 2) break;
              continue;
            }
            if (lunghezzaAnagrafico < 0)
              lunghezzaAnagrafico = riga.size();
            else
              riga = Righe_Intestazione[8].left(lunghezzaAnagrafico);
            if (estensioni_.RigaDiStampa_da_Familiar)
              passo([&] { estensioni_.RigaDiStampa_da_Familiar(*this, riga, membro); });
            altreAree(riga);
            scriviRiga(riga);
          }
          passo([this] { Alu.moveNext(); });
          continue;
        }
        if (estensioni_.RigaDiStampa_da_Familiar)
          passo([&] { estensioni_.RigaDiStampa_da_Familiar(*this, riga, membro); });
      }
      altreAree(riga);
      scriviRiga(riga);
    }
    passo([this] { Alu.moveNext(); });
  }

  chiudiAlunni();
  if (documenti || PrRiga == 0 || suFile) return;
  fine = false;
  passo([this] {
    --Cr;
    if (Cr < 0) {
      StampaIntestazione(Righe_Intestazione);
      --Cr;
    }
    if (!Riga_Sep.isTicked()) Output_Riga(Righe_Intestazione[5]);
  });
  if (St_Totali.isTicked() && estensioni_.Stampa_Totali) passo([this] { estensioni_.Stampa_Totali(*this); });
  if (estensioni_.Stampa_Fine_Pagina) passo([this] { estensioni_.Stampa_Fine_Pagina(*this); });
}

void QVALSTAL::Chiudi_dispositivo() {
  // An output that failed, already reported, gets no end message.
  const bool completa = Rtf != 0 || output::Chiudi_Disp_Stampa(ambiente_, Br);
  if (completa && PrRiga > 0 && (dstampa(0).value() || dstampa(2).value())) {
    if (Rtf != 1) {
      host().beep();
      host().messageBox(output::Testo_Fine_Elaborazione(ambiente_), platform::mb::Information, caption());
    } else if (Documento.Scritti > 0 || Documento.Falliti > 0) {
      // The documents put in place, apart from the students that got none.
      host().beep();
      QString testo;
      int icona = platform::mb::Information;
      if (Documento.Scritti > 0)
        testo = QStringLiteral("Sono stati Generati n.") + shell::Str(Documento.Scritti) +
                QStringLiteral(" documenti nella cartella ") +
                QDir::toNativeSeparators(Cartella_Documenti(*this));
      if (Documento.Falliti > 0) {
        icona = platform::mb::Exclamation;
        testo += Documento.Scritti > 0 ? QStringLiteral("\r\nNon è stato possibile generare n.") +
                                             shell::Str(Documento.Falliti) + QStringLiteral(" documenti.")
                                       : QStringLiteral("Nessun documento è stato generato.");
      }
      host().messageBox(testo, icona, caption());
    }
  }
  setStatusText(QString());
}

}  // namespace prints::students
