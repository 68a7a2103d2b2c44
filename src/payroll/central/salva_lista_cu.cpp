/*
 * Saves the list on screen and then produces what follows from it. Salva_Lista_Click drives the
 * whole path: the checks and questions come first, then the rows are ordered and completed, then
 * scriviLista writes chapter, header and rows in one transaction. Only after that commit are the
 * NoiPA file written and the print offered, so a failure there leaves the list saved. The rows
 * travel as one working copy of the box's lines, put back into the box after each change. Years
 * after 2012 add the file, its name rules and the taxation check.
 */
#include "payroll/central/salva_lista_cu.h"

#include "payroll/central/archivio_liste_cu.h"
#include "payroll/central/capitoli_cu.h"
#include "payroll/central/frm_par_cu.h"
#include "payroll/central/noipa_cu.h"
#include "payroll/central/pagine_cu.h"
#include "payroll/central/riga_lista_cu.h"
#include "payroll/central/var_prot.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/db/transaction_scope.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "shell/messaggi.h"
#include "shell/parametri.h"

#include <QDir>
#include <QFileInfo>

#include <exception>

namespace payroll::cedolino_unico {

namespace {

namespace R = Riga_Lista_CU;
namespace mb = platform::mb;

// A list number taken by another workstation meanwhile is tried again with the next one, so often.
constexpr int Tentativi_Numero_Lista = 5;

void informaSalva(QVSTGECU& f, const QString& testo) {
  f.host().messageBox(testo, mb::Information, f.caption());
}

void fuocoSalva(platform::Control& c) {
  if (c.isAvailable()) c.setFocus();
}

// The result is always false, so a check can tell the reason, move the focus and refuse in one
// return.
bool rifiutaSalva(QVSTGECU& f, const QString& testo, platform::Control& campo) {
  informaSalva(f, testo);
  fuocoSalva(campo);
  return false;
}

bool dopo2012(const QVSTGECU& f) {
  return Numero_Da_Testo(f.T_Sel0.text()) > 2012;
}

// The highest list number stored, inside the caller's transaction.
long ultimoNumeroLista(platform::db::Connessione& db) {
  platform::db::Recordset rs = db.query(QStringLiteral("SELECT MAX(prg_movimento) AS ultimo FROM tb_sti_cu_tes_brondal"));
  // MAX over an empty table still gives one row, holding NULL. Both cases count as 0, so the first
  // list gets number 1.
  if (rs.eof() || rs.isNull(QStringLiteral("ultimo"))) return 0;
  return static_cast<long>(Numero_Da_Testo(rs.text(QStringLiteral("ultimo"))));
}

// Tells a number already taken from any other reason for a failed header write.
bool testataPresente(platform::db::Connessione& db, long numero) {
  return !db.query(QStringLiteral("SELECT prg_movimento FROM tb_sti_cu_tes_brondal WHERE prg_movimento = ?"),
                   {QVariant::fromValue(qlonglong(numero))})
              .eof();
}

// Another stored list whose NoiPA file has the same name, letter case aside: its number.
std::optional<long> listaConStessoFile(platform::Ambiente& ambiente, const QString& nome, long numero) {
  // The list's own number is left out, so saving it again under the same file name raises no
  // question. The names are compared here, not in the query, to set aside outer blanks and letter
  // case. With several matches the lowest number is given.
  platform::db::Recordset rs = ambiente.connessione().query(
      QStringLiteral("SELECT prg_movimento, fs_tes_nome_file FROM tb_sti_cu_tes_brondal WHERE prg_movimento <> ? "
                     "ORDER BY prg_movimento"),
      {QVariant::fromValue(qlonglong(numero))});
  for (; !rs.eof(); rs.moveNext())
    if (rs.text(QStringLiteral("fs_tes_nome_file")).trimmed().compare(nome.trimmed(), Qt::CaseInsensitive) == 0)
      return static_cast<long>(Numero_Da_Testo(rs.text(QStringLiteral("prg_movimento"))));
  return std::nullopt;
}

void mettiRighe(QVSTGECU& f, const QStringList& righe) {
  for (int i = 0; i < righe.size() && i < f.List_Comp.listCount(); ++i) f.List_Comp.setList(i, righe[i]);
}

// The appointment references of the supply-teacher rows, completed in the dialog where the
// reference lacks its base pay, its protocol or its date, or for every row when the parameters ask
// so. Lines without a note were taken out before.
void completaNomine(QVSTGECU& f, QStringList& righe) {
  // The lines are changed through the reference, so the caller's copy holds the completed notes
  // and has to be put back into the box afterwards.
  for (QString& riga : righe) {
    if (R::Vuota(riga)) continue;
    const R::Valori v = R::Leggi(riga);
    const QString& nota = v.nota;
    // A blank field counts as a base pay of 0, so it is treated as missing.
    const bool senzaBase =
        Numero_Da_Testo(nota.mid(Riferimento_Nomina::Pos_Retribuzione_Base, Riferimento_Nomina::Lun_Retribuzione_Base)
                            .trimmed()) == 0;
    const bool senzaNomina =
        nota.mid(Riferimento_Nomina::Pos_Data_Nomina, Riferimento_Nomina::Lun_Data).trimmed().isEmpty() ||
        nota.mid(Riferimento_Nomina::Pos_Protocollo, Riferimento_Nomina::Lun_Protocollo).trimmed().isEmpty();
    const bool sempre = f.Stipendi.Chiedi_Protocollo == 1;
    if (!senzaBase && !senzaNomina && !sempre) continue;
    // A missing base pay is told first, even when the appointment data lack too. When the
    // parameters ask for every row and the base pay is there, the dialog opens without any
    // message.
    if (senzaBase)
      informaSalva(f, QStringLiteral("Il serviziO di <") + v.nome +
                          QStringLiteral("> è sprovvisto di retribuzione base. Verificare nella maschera che segue "
                                         "le informazioni riferite alla nomina(Prot.e date)"));
    else if (!sempre)
      informaSalva(f, QStringLiteral("Il serviziO di <") + v.nome +
                          QStringLiteral("> è sprovvisto del numero o della data della nomina. Completare nella "
                                         "maschera che segue"));
    const QString nuova = Var_Prot::mostra(f.ambiente(), v.nome, nota);
    // In place from the note's first character, for the length of the text given back.
    for (int i = 0; i < nuova.size(); ++i) {
      // A text shorter than the old note replaces only its beginning and leaves the rest standing;
      // a longer one extends the line.
      const int p = R::Pos_Nota + i;
      if (p < riga.size())
        riga[p] = nuova.at(i);
      else
        riga += nuova.at(i);
    }
  }
}

// As built by default it means a failure, which is what scriviLista returns after an error.
struct Esito_Fase_Dati {
  bool salvata = false;
  bool disponibilita_negativa = false;
  int non_codificati = 0;
};

// Everything written together: the number, the chapter, the header, the rows.
Esito_Fase_Dati scriviLista(QVSTGECU& f, const QStringList& righe, bool cancella_testata) {
  platform::Ambiente& ambiente = f.ambiente();
  platform::db::Connessione& db = ambiente.connessione();
  // Id_Lista 0 means the list has no number yet. One that has a number keeps it and is never tried
  // under another.
  const bool nuova = f.Id_Lista == 0;
  const bool variazione = f.Tp_Lav(1).value();
  Esito_Fase_Dati esito;
  for (int tentativo = 1;; ++tentativo) {
    long numero = f.Id_Lista;
    try {
      platform::db::TransactionScope scope(db);
      // Read again at every attempt, so a number taken in the meantime raises the maximum and the
      // next try goes past it.
      if (nuova) numero = ultimoNumeroLista(db) + 1;
      // Only the difference from the total already charged goes to the chapter. A list loaded at
      // 1000 and now worth 1200 passes 200; brought down to 900 it passes -100.
      esito.disponibilita_negativa =
          Variazione_Impegnato(ambiente, f.T_Sel0.text(), f.T_Sel2.text(), f.T_Sel3.text(),
                               Numero_Da_Testo(f.T_Sel22.text().trimmed()) - f.Totale_Lista_Caricata);
      Testata_Lista_CU testata = Testata_Da_Finestra(f);
      testata.numero = numero;
      try {
        Scrive_su_tb_sti_cu_tes_brondal(ambiente, testata, f.Lista_Caricata, numero);
      } catch (const std::exception&) {
        // Another workstation took the number meanwhile: the next one.
        if (nuova && tentativo < Tentativi_Numero_Lista && testataPresente(db, numero)) continue;
        throw;
      }
      // A varied list is written anew: its old rows go first, or those blanked on screen would
      // stay stored.
      if (variazione) Cancella_righe_da_tb_sti_cu_rig_brondal(ambiente, numero);
      int contatore = 0;
      // The outcome outlives a single attempt, so the count starts again with each one.
      esito.non_codificati = 0;
      for (const QString& riga : righe) {
        if (R::Vuota(riga)) continue;
        const R::Valori v = R::Leggi(riga);
        // The counter moves only for rows that are written, so the stored row numbers run from 1
        // without gaps even where blanked lines lie between.
        Scrive_su_tb_sti_cu_rig_brondal(ambiente, numero, ++contatore, v, f.area());
        if (v.codice == R::Codice_Non_Codificato) ++esito.non_codificati;
      }
      // An emptied list loses its header in the same transaction that adjusts the chapter, so the
      // two changes stand or fall together.
      if (cancella_testata) Cancella_righe_da_tb_sti_cu_tes_brondal(ambiente, numero);
      scope.commit();
      // The window takes the number only after the commit; a failed save leaves Id_Lista as it
      // was.
      f.Id_Lista = numero;
      esito.salvata = true;
      return esito;
    } catch (const std::exception& e) {
      shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Salva_La_Lista"), e);
      return {};
    }
  }
}

// The NoiPA file of the list on screen; false when it was not written (the reason told).
bool scriviFileNoiPA(QVSTGECU& f, const QStringList& righe, const QString& cartella) {
  // Runs after the list is committed, so a false result concerns the file alone.
  platform::Ambiente& ambiente = f.ambiente();
  QString locale;
  for (;;) {
    // Goes round until the folder exists. Each refusal opens the parameters dialog, and the
    // parameters are read again so that the next test sees the new path; leaving the dialog
    // without a result gives up the file.
    locale = Percorso_Locale(ambiente, Cartella_NoiPA(f.Parametri[Par_Path_Destinazione]));
    if (QFileInfo(locale).isDir()) break;
    informaSalva(f, QStringLiteral("Il percorso <") +
                        shell::Percorso_Nativo(ambiente, f.Parametri[Par_Path_Destinazione]) +
                        QStringLiteral("> non esiste. Impossibile proseguire"));
    if (!FrmParCU::mostra(f, ambiente)) return false;
    f.Rileggi_Parametri();
  }
  (void)cartella;
  const returns::monthly::Vocabolario_Emens vocabolario = returns::monthly::Vocabolario_Emens::Leggi_Cedolino_Unico(ambiente);
  QStringList nomi;
  // The callback receives a row number counted from 1 and looks up the name in nomi, which is
  // captured by reference. Row 3 is the name at index 2.
  File_NoiPA file(vocabolario, [&](int riga) {
    informaSalva(f, QStringLiteral("Attenzione!! La qualifica del dipendente <") + nomi.value(riga - 1) +
                        QStringLiteral("> non è corretta"));
  });
  Testata_NoiPA t;
  t.stipendi = f.stipendi();
  t.cod_ente = f.Parametri[Par_Cod_Ente];
  t.uff_resp = f.Parametri[Par_Uff_Resp];
  t.uff_serv = f.Parametri[Par_Uff_Serv];
  t.capitolo = f.T_Sel2.text();
  t.piano = f.T_Sel3.text();
  t.compenso = f.T_Sel4.text();
  t.nome_file = f.T_Sel5.text();
  t.oggetto = f.T_Sel28.text();
  t.tp_tass = f.T_Sel29.text();
  t.cod_sottoc = f.T_Sel27.text();
  t.dt_inizio = f.Dt0.text();
  t.dt_fine = f.Dt1.text();
  t.des_col7 = f.T_Sel12.text();
  t.des_col8 = f.T_Sel13.text();
  t.totale = f.T_Sel22.text().trimmed();
  t.elementi = f.Numero_Elementi;
  try {
    file.apri(t);
    for (const QString& riga : righe) {
      if (R::Vuota(riga)) continue;
      f.Legge_Riga_da_Lista(riga);
      const R::Valori v = R::Leggi(riga);
      Riga_NoiPA r;
      short salta = 0;
      // The request code decides what comes back: 2 fills the tax code, 1 the name. An employee
      // that cannot be read leaves the tax code empty, and the row still goes to the file.
      Leggi_Id_Dipendente(ambiente, salta, v.codice, 2, r.codice_fiscale);
      if (salta != 0) r.codice_fiscale.clear();
      QString nome;
      Leggi_Id_Dipendente(ambiente, salta, v.codice, 1, nome);
      // Added before file.riga, and as an empty text when the name was not found, so that nomi
      // stays in step with the rows given to the file.
      nomi << (salta != 0 ? QString() : nome);
      r.quantita = v.quantita;
      r.importo = v.importo;
      r.nota = v.nota;
      file.riga(r);
    }
    return file.chiudi(ambiente, f.caption(), QDir(locale).filePath(f.T_Sel5.text()));
  } catch (const std::exception& e) {
    ambiente.host().beep();
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Scrivi_Files_XML_x_CU"), e);
    return false;
  }
}

}  // namespace

QString Messaggio_Altra_Gestione(const QString& capitolo, const QString& piano, const QString& anno) {
  return QStringLiteral("Il Capitolo <") + capitolo + QLatin1Char('/') + piano + QStringLiteral("> dell'es.") + anno +
         QStringLiteral(" appartiene all'altra gestione di Cedolino Unico: la lista non può essere salvata");
}

QString Domanda_File_Gia_Generato(const QString& nome, long numero) {
  return QStringLiteral("Il file <") + nome + QStringLiteral("> è già stato generato per la lista n.") +
         shell::Str(numero) + QStringLiteral(". Il nuovo file lo sostituirà. Proseguire ?");
}

QString Messaggio_Senza_Nomina(const QString& nome) {
  return QStringLiteral("Attenzione!! la scrittura di <") + nome +
         QStringLiteral("> è sprovvista dei dati relativi alla nomina e pertanto verrà scartata");
}

// The length stays the same and the dot is kept, so the extension can still be tested afterwards:
// "cu 1/2.xml" becomes "cu_1_2.xml".
QString Pulisci_Nome_File_NoiPA(const QString& nome) {
  QString r = nome;
  for (QChar& c : r)
    if (QStringLiteral(" /\\:*?\"<>|").contains(c)) c = QLatin1Char('_');
  return r;
}

// Two rows with 2 and 3 quantities other than 0 count as 5 elements in a salary list after 2012,
// and as 2 in the other cases. Blanked lines never count.
long Conta_Elementi_Lista(const QStringList& righe, bool stipendi, bool dopo_2012) {
  long n = 0;
  for (const QString& riga : righe) {
    if (R::Vuota(riga)) continue;
    if (!stipendi || !dopo_2012) {
      ++n;
      continue;
    }
    for (const QString& q : R::Leggi(riga).quantita)
      if (Numero_Da_Testo(q) != 0) ++n;
  }
  return n;
}

// Stops at the first check that fails. It is not a pure test: it rewrites the file name and may
// fill in the taxation type, so the caller must read those boxes after it, not before.
bool Controlli_Salva_Lista(QVSTGECU& f) {
  const char* const vuoti[] = {"Indicare l'esercizio finanziario", "Indicare il mese di liquidazione",
                               "Indicare il capitolo di spesa", "Indicare il piano di riparto",
                               "Indicare il tipo di compenso", "Indicare il nome del file da generare"};
  // The texts above follow the order of boxes 0 to 5, so the index serves both.
  for (int i = 0; i <= 5; ++i) {
    if (!f.T_Sel(i).text().trimmed().isEmpty()) continue;
    // A salary list may leave the type of compensation empty.
    if (i == 4 && f.stipendi()) break;
    return rifiutaSalva(f, QString::fromUtf8(vuoti[i]), f.T_Sel(i));
  }
  // In the selection of stored lists "9999" stands for every year, so it cannot be the year of one
  // list.
  if (f.T_Sel0.text() == QStringLiteral("9999"))
    return rifiutaSalva(f, QStringLiteral("L'esercizio finanziario non può essere <9999>"), f.T_Sel0);
  const bool nuovo = dopo2012(f);
  if (!f.stipendi() && nuovo && f.T_Sel27.text().trimmed().isEmpty())
    return rifiutaSalva(f, QStringLiteral("Indicare il tipo di sotto compenso"), f.T_Sel27);
  if (nuovo) {
    // Written back into the box because the search for a duplicate name, the header and the file
    // all take the name from there.
    f.T_Sel5.setText(Pulisci_Nome_File_NoiPA(f.T_Sel5.text()));
    if (f.T_Sel5.text().right(4).toLower() != QStringLiteral(".xml")) {
      informaSalva(f, QStringLiteral("la estensione del file deve essere <.xml>"));
      QString nome = f.T_Sel5.text();
      // 16 characters and ".xml" make a name of at most 20. The old ending is not removed, so a
      // short "lista.txt" becomes "lista.txt.xml".
      if (f.stipendi()) nome = nome.left(16);
      f.T_Sel5.setText(nome + QStringLiteral(".xml"));
      fuocoSalva(f.T_Sel5);
      // The corrected name is only proposed: the save stops here and has to be asked for again.
      return false;
    }
    if (f.T_Sel29.text().trimmed().isEmpty()) {
      informaSalva(f, QStringLiteral("Indicare il tipo di tassazione"));
      // "TC" is put in as a proposal, and the save still stops so that it can be seen or changed.
      f.T_Sel29.setText(QStringLiteral("TC"));
      fuocoSalva(f.T_Sel29);
      return false;
    }
    if (!f.stipendi() && (f.Dt0.isEmpty() || f.Dt1.isEmpty()))
      return rifiutaSalva(f, QStringLiteral("Le date del periodo di competenza non possono essere nulle"), f.Dt0);
    // The year is taken as the last four characters of each date's text.
    if (!f.stipendi() && f.Dt0.text().right(4) != f.Dt1.text().right(4))
      return rifiutaSalva(f, QStringLiteral("L'anno di inizio deve essere uguale a quello di fine"), f.Dt0);
  }
  // Blanked lines count here, so a list with all its rows cancelled passes and meets its own
  // question later.
  if (f.List_Comp.listCount() == 0) return rifiutaSalva(f, Messaggio_Righe_Assenti, f.R_Com0);
  return true;
}

void Salva_Lista_Click(QVSTGECU& f) {
  platform::Ambiente& ambiente = f.ambiente();
  f.Numero_Elementi = 0;
  try {
    // ---- Nothing is written until every check and question is done. ----
    if (!Controlli_Salva_Lista(f)) return;
    const bool nuovo = dopo2012(f);
    const QString anno = f.T_Sel0.text();
    // A chapter for which no management is found does not stop the save; only one that belongs to
    // the other does.
    if (const auto area = Area_Capitolo(ambiente, anno, f.T_Sel2.text(), f.T_Sel3.text()); area && *area != f.area()) {
      rifiutaSalva(f, Messaggio_Altra_Gestione(f.T_Sel2.text(), f.T_Sel3.text(), anno), f.T_Sel2);
      return;
    }
    // Asked only for the years that produce the file. Any answer but Yes leaves before anything is
    // written.
    if (nuovo)
      if (const auto altra = listaConStessoFile(ambiente, f.T_Sel5.text(), f.Id_Lista))
        if (f.host().messageBox(Domanda_File_Gia_Generato(f.T_Sel5.text(), *altra), mb::YesNo) != mb::Yes) return;
    QStringList righe = f.Righe_Lista();
    Ordina_Lista(righe);
    // From here the box and the working copy hold the same lines at the same indexes, which the
    // later calls rely on.
    mettiRighe(f, righe);
    if (f.stipendi() && nuovo) {
      bool scartate = false;
      for (QString& riga : righe) {
        if (R::Vuota(riga) || !R::Leggi(riga).nota.trimmed().isEmpty()) continue;
        informaSalva(f, Messaggio_Senza_Nomina(R::Leggi(riga).nome));
        // The line is blanked and not taken out, so the indexes still match those of the box.
        riga = R::Cancella(riga);
        scartate = true;
      }
      if (scartate) {
        mettiRighe(f, righe);
        // The total has to be renewed before the write, because scriviLista reads it from T_Sel22
        // to charge the chapter; otherwise the discarded rows would still be charged.
        f.Totale_Lista = Totale_Righe(righe);
        f.T_Sel22.setText(Testo_Totale(f.Totale_Lista));
      }
      // Comes after the discarding, so that no dialog opens for a row that is about to be dropped.
      completaNomine(f, righe);
      mettiRighe(f, righe);
    }
    // Counted on the final rows, since the file header carries this number and the steps after the
    // write depend on it.
    f.Numero_Elementi = Conta_Elementi_Lista(righe, f.stipendi(), nuovo);
    int codificate = 0;
    for (const QString& riga : righe)
      if (!R::Vuota(riga)) ++codificate;
    bool cancella_testata = false;
    // With no row left, Yes removes the header as well; any other answer keeps a list that has a
    // header and no rows.
    if (codificate == 0) cancella_testata = f.host().messageBox(Domanda_Lista_Vuota, mb::YesNo) == mb::Yes;

    // ---- Everything written together, or nothing. ----
    const Esito_Fase_Dati esito = scriviLista(f, righe, cancella_testata);
    if (!esito.salvata) {
      f.Numero_Elementi = 0;
      return;
    }
    // A negative availability is told after the commit and does not undo the save.
    if (esito.disponibilita_negativa)
      f.host().messageBox(QStringLiteral("Attenzione la disponibilità sul capitolo <") + f.T_Sel2.text() +
                              QLatin1Char('/') + f.T_Sel3.text() + QStringLiteral("> è negativa"),
                          mb::Critical);

    const QString cartella = Cartella_NoiPA(f.Parametri[Par_Path_Destinazione]);
    const QString nome = f.T_Sel5.text();
    const QString mostrato = shell::Percorso_Nativo(f.ambiente(), cartella + nome);
    bool generato = false;
    // One row under the code "99999" is enough to hold back the whole file, not just that row.
    if (nuovo && f.Numero_Elementi > 0 && esito.non_codificati == 0) generato = scriviFileNoiPA(f, righe, cartella);
    f.Azzera_Riga();
    if (f.Numero_Elementi > 0) {
      QString prima;
      // The offer to print is withdrawn only when the file was due and could not be written. For
      // years up to 2012 the opening text stays empty and the question stands alone.
      bool offerta = true;
      if (nuovo && esito.non_codificati > 0) {
        prima = QStringLiteral("Attenzione!! Il file <") + mostrato +
                QStringLiteral("> non è stato generato per la presenza di n.") +
                shell::Str(esito.non_codificati) + QStringLiteral("> compensi a personale non codificato");
      } else if (nuovo && generato) {
        prima = QStringLiteral("E' stato creato il file <") + mostrato + QLatin1Char('>');
      } else if (nuovo) {
        prima =
            QStringLiteral("Attenzione!! Il file <") + mostrato + QStringLiteral("> non è stato generato");
        offerta = false;
      }
      // The print of the list comes with the prints; until then the outcome is told alone.
      const auto& stampa = f.estensioni().Stampa;
      if (offerta && stampa) {
        QString domanda = QStringLiteral("Vuoi Creare il file excel della tabella di liquidazione in Esame? ");
        if (f.dstampa(0).value())
          domanda = QStringLiteral("Vuoi Stampare la tabella di liquidazione in Esame? ");
        else if (f.dstampa(1).value())
          domanda = QStringLiteral("Vuoi Visualizzare la tabella di liquidazione in Esame? ");
        if (f.host().messageBox(prima + QChar(10) + QChar(13) + domanda, mb::YesNo) == mb::Yes) {
          // The print runs as job type 2, and the window then gets its own job type back.
          const int prima_lavoro = f.Tipo_Lavoro;
          f.Tipo_Lavoro = 2;
          stampa(f);
          f.Tipo_Lavoro = prima_lavoro;
        }
      } else if (!prima.isEmpty()) {
        f.host().messageBox(prima);
      }
    }
    f.Azzera_Riga();
    f.Imposta_Campi_Riga();
    // The mode decides where the work goes on: after a new list at the month, after a variation at
    // the search with the row entry closed, otherwise at the year.
    if (f.Tp_Lav(0).value()) {
      f.Rimuovi_Lista.setEnabled(false);
      fuocoSalva(f.T_Sel1);
    } else if (f.Tp_Lav(1).value()) {
      f.Frm_Righe.setEnabled(false);
      fuocoSalva(f.Ricerca);
    } else {
      fuocoSalva(f.T_Sel0);
    }
  } catch (const std::exception& e) {
    // Errors of the write and of the file are told where they arise; this handler takes those of
    // the steps around them.
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Salva_Lista_Click"), e);
  }
}

}  // namespace payroll::cedolino_unico
