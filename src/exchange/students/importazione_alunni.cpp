#include "exchange/students/importazione_alunni.h"

#include "exchange/importazione.h"
#include "exchange/nuovi_id.h"
#include "exchange/registro_segnalazioni.h"
#include "exchange/scuole.h"
#include "exchange/sidi_students/liste_scuole_classi.h"
#include "exchange/students/esportazione.h"
#include "exchange/students/lettori.h"
#include "exchange/students/lettura_set.h"
#include "exchange/students/riferimenti.h"
#include "exchange/students/scrittori.h"
#include "exchange/students/testata.h"
#include "exchange/students/tracciati.h"
#include "output/memo_letture.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/db/insert_rows.h"
#include "platform/db/transaction_scope.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "platform/forms/long_work.h"
#include "platform/text/value.h"
#include "shell/messaggi.h"

#include <QHash>
#include <QSet>

#include <optional>

namespace exchange::students {

namespace {

// The person stopped the long work while the decided rows were being written: all is undone.
struct Scrittura_Interrotta_Alunni {};

// What the deciding stage leaves for the write.
struct Piano_Import_Alunni {
  QList<Colonne_Riga> nuovi;                     // new students, in the order decided
  QList<QPair<QString, Colonne_Riga>> aggiornati;  // overwritten students, by id
  QList<Colonne_Riga> tutori;                    // new tutors
  QList<Colonne_Riga> legami;
  QList<Colonne_Riga> curricoli;
};

QString testoColonnaImport(const Colonne_Riga& c, const char* colonna) {
  return c.valore(QString::fromLatin1(colonna)).toString();
}

class Import_Alunni {
 public:
  Import_Alunni(platform::Ambiente& ambiente, Scelte_Import& s, Registro_Segnalazioni& registro, Mappa_Luoghi& comuni,
                Mappa_Luoghi& frazioni)
      : ambiente_(ambiente),
        host_(ambiente.host()),
        s_(s),
        registro_(registro),
        luoghi_(ambiente, registro, s.titolo, s.silente, comuni, frazioni) {}

  Esito_Import esegui();

 private:
  void decidi(const Set_Letto& set, Riferimenti_Curricolo& riferimenti);
  bool curricoloSuFile(const Set_Letto& set, const QString& idSorgente) const;
  // The student's tutors and links; the student's curriculum years.
  void decidiTutori(const Set_Letto& set, const QString& idSorgente, const QString& idAlunno, const QString& persona);
  void decidiCurricoli(const Set_Letto& set, const QString& idSorgente, const QString& idAlunno,
                       const QString& persona, Riferimenti_Curricolo& riferimenti);
  QString tutorePresente(const QString& codiceFiscale);
  // The students and tutors of the database by fiscal code, each table read once for the run (the
  // deciding writes nothing; the write checks again what it relies on).
  void leggiPresenti();
  struct Alunno_Presente {
    QString id;
    QVariant scuola;
    QString persona;
  };
  bool legamePresente(const QString& idTutore, const QString& idAlunno);
  void altreRighe(const QString& file, const Gruppo_Righe& g, const QString& persona);
  void erroreCampo(const QString& sub, int posizione, const platform::Errore& e) {
    Mostra_Errore_Campo(ambiente_)(sub, posizione, e);
  }
  void scrivi(const Riferimenti_Curricolo& riferimenti);

  platform::Ambiente& ambiente_;
  platform::Host& host_;
  Scelte_Import& s_;
  Registro_Segnalazioni& registro_;
  Luoghi luoghi_;
  std::optional<Id_Progressivo> alunni_;
  std::optional<Id_Progressivo> tutoriIds_;
  Spostamento_Classe spostamento_;
  Piano_Import_Alunni piano_;
  QHash<QString, int> nuoviPerCodice_;            // fiscal code -> index in piano_.nuovi
  QHash<QString, QString> tutoriPerCodice_;       // fiscal code -> id, of the tutors planned
  QSet<QString> legamiPianificati_;               // student id + tutor id
  QSet<QString> codiciTutoriNuovi_;
  QHash<QString, Alunno_Presente> alunniPresenti_;  // fiscal code in capitals -> the first read
  QHash<QString, QString> tutoriPresenti_;          // fiscal code in capitals -> the first id read
  bool studentiTrattati_ = false;
  bool interrotto_ = false;  // the person stopped the deciding
  int nuoviStudenti_ = 0;
};

QString chiaveLegameImport(const QString& idAlunno, const QString& idTutore) {
  return idAlunno + QLatin1Char('\x01') + idTutore;
}

bool Import_Alunni::curricoloSuFile(const Set_Letto& set, const QString& idSorgente) const {
  for (const Riga_Letta& r : set.curricoli)
    if (r.campo(0) == idSorgente && r.campo(1) == s_.anno && r.campo(2) == spostamento_.annoCorso &&
        r.campo(3) == s_.sezOr)
      return true;
  return false;
}

QString Import_Alunni::tutorePresente(const QString& codiceFiscale) {
  if (const auto it = tutoriPerCodice_.constFind(codiceFiscale); it != tutoriPerCodice_.constEnd()) return *it;
  return tutoriPresenti_.value(codiceFiscale.toUpper());
}

void Import_Alunni::leggiPresenti() {
  platform::db::Connessione& db = ambiente_.connessione();
  // The host compares fiscal codes without regard to case; the first row read answers, as a read
  // of one code would.
  platform::db::Recordset alu = db.query(QStringLiteral(
      "SELECT fs_alu_cf, fs_alu_id, fs_alu_sc_id, fs_alu_cogn, fs_alu_nome FROM tb_alu_alunni"));
  for (int i = 0; i < alu.recordCount(); ++i) {
    if (alu.valueAtRow(i, 0).isNull()) continue;
    const QString chiave = platform::text::valueToText(alu.valueAtRow(i, 0)).toUpper();
    if (alunniPresenti_.contains(chiave)) continue;
    alunniPresenti_.insert(
        chiave, Alunno_Presente{platform::text::valueToText(alu.valueAtRow(i, 1)), alu.valueAtRow(i, 2),
                                platform::text::valueToText(alu.valueAtRow(i, 3)) + QLatin1Char(' ') +
                                    platform::text::valueToText(alu.valueAtRow(i, 4))});
  }
  platform::db::Recordset tut = db.query(QStringLiteral("SELECT fs_tut_cf, fs_tut_cod_id FROM tb_alu_tut"));
  for (int i = 0; i < tut.recordCount(); ++i) {
    if (tut.valueAtRow(i, 0).isNull()) continue;
    const QString chiave = platform::text::valueToText(tut.valueAtRow(i, 0)).toUpper();
    if (!tutoriPresenti_.contains(chiave))
      tutoriPresenti_.insert(chiave, platform::text::valueToText(tut.valueAtRow(i, 1)));
  }
}

bool Import_Alunni::legamePresente(const QString& idTutore, const QString& idAlunno) {
  if (legamiPianificati_.contains(chiaveLegameImport(idAlunno, idTutore))) return true;
  platform::db::Recordset rs = ambiente_.connessione().query(
      QStringLiteral("SELECT fs_fam_tut_id FROM tb_alu_fam WHERE fs_fam_alu_id = ? AND fs_fam_tut_id = ?"),
      {idAlunno, idTutore});
  return !rs.eof();
}

void Import_Alunni::altreRighe(const QString& file, const Gruppo_Righe& g, const QString& persona) {
  if (!g.altreRighe.isEmpty()) registro_.avviso(Testo_Altre_Righe(file, persona, g.altreRighe.first()));
}

void Import_Alunni::decidiTutori(const Set_Letto& set, const QString& idSorgente, const QString& idAlunno,
                                 const QString& persona) {
  const auto g = set.tutoriPerStudente.constFind(idSorgente);
  if (g == set.tutoriPerStudente.constEnd()) return;
  for (int i : g->righe) {
    const Riga_Letta& t = set.tutori.at(i);
    // The fiscal code is the line's second field, whatever the width of the id before it.
    const QString codice = t.campo(1);
    const QString trovato = tutorePresente(codice);
    if (!trovato.isEmpty()) {
      // A tutor already here keeps his data: only a missing link is added.
      if (legamePresente(trovato, idAlunno)) continue;
      piano_.legami.append(Colonne_Legame(idAlunno, trovato, QStringLiteral("0000")));
      legamiPianificati_.insert(chiaveLegameImport(idAlunno, trovato));
      continue;
    }
    Id_Progressivo prova = *tutoriIds_;
    const std::optional<QString> id = prova.prossimo();
    if (!id) throw Rifiuto_Import{prova.rifiuto()};
    try {
      QString nomeTutore;
      Colonne_Riga c = Colonne_Tutore(t, *id, luoghi_, nomeTutore);
      piano_.tutori.append(c);
      *tutoriIds_ = prova;
      tutoriPerCodice_.insert(codice, *id);
      codiciTutoriNuovi_.insert(codice);
      piano_.legami.append(Colonne_Legame(idAlunno, *id, t.campo(22)));
      legamiPianificati_.insert(chiaveLegameImport(idAlunno, *id));
    } catch (const platform::Errore& e) {
      // The tutor is left out, and with him his link.
      erroreCampo(QStringLiteral("Importa_Su_Anagrafe_Tutori"), Tracciato_Tutori().campi, e);
    }
  }
  altreRighe(Nome_File_Scambio(File_Tutori), *g, persona);
}

void Import_Alunni::decidiCurricoli(const Set_Letto& set, const QString& idSorgente, const QString& idAlunno,
                                    const QString& persona, Riferimenti_Curricolo& riferimenti) {
  const auto g = set.curricoliPerStudente.constFind(idSorgente);
  if (g == set.curricoliPerStudente.constEnd()) return;
  for (int i : g->righe) {
    const Riga_Letta& r = set.curricoli.at(i);
    // A year the student already has at the school is never overwritten.
    if (riferimenti.Anno_Presente(idAlunno, s_.idScuola, r.campo(1))) continue;
    int posizione = 0;
    try {
      piano_.curricoli.append(
          Colonne_Curricolo(r, idAlunno, s_.idScuola, spostamento_, riferimenti, persona, posizione));
    } catch (const platform::Errore& e) {
      erroreCampo(QStringLiteral("Importa_Su_Curricolo_Alunni"), posizione, e);
    }
  }
  altreRighe(Nome_File_Scambio(File_Curricoli), *g, persona);
}

void Import_Alunni::decidi(const Set_Letto& set, Riferimenti_Curricolo& riferimenti) {
  platform::db::Connessione& db = ambiente_.connessione();
  for (const Riga_Letta& r : set.alunni) {
    if (platform::long_work::stopRequested(host_)) {
      interrotto_ = true;
      return;
    }
    if (s_.pannello) s_.pannello(QString());
    const QString codice = r.campo(0);
    const QString idSorgente = r.campo(1);
    const QString cognome = r.campo(2);
    const QString nome = r.campo(3);

    // The selection.
    if (!Nel_Intervallo(cognome + QLatin1Char(' ') + nome, s_.codIn, s_.codFi)) continue;
    if (spostamento_.attivo() && !curricoloSuFile(set, idSorgente)) continue;
    if (s_.pilotata) {
      const int r2 = host_.messageBox(QStringLiteral("Lo Studente ") + cognome + QLatin1Char(' ') + nome +
                                          QStringLiteral(" soddisfa le selezioni impostate. Vuoi Trattarlo ? "),
                                      platform::mb::YesNoCancel, QStringLiteral("Operazione Pilotata"));
      if (r2 == platform::mb::No) continue;
      if (r2 != platform::mb::Yes) return;
    }

    // The student: already decided in this run, or here, or new.
    QString idAlunno;
    QString persona;
    bool presente = false;
    const auto pianificato = nuoviPerCodice_.constFind(codice);
    if (pianificato != nuoviPerCodice_.constEnd()) {
      const Colonne_Riga& c = piano_.nuovi.at(*pianificato);
      idAlunno = testoColonnaImport(c, "fs_alu_id");
      persona = testoColonnaImport(c, "fs_alu_cogn") + QLatin1Char(' ') + testoColonnaImport(c, "fs_alu_nome");
      presente = true;
    } else if (const auto trovato = alunniPresenti_.constFind(codice.toUpper());
               trovato != alunniPresenti_.cend()) {
      idAlunno = trovato->id;
      persona = trovato->persona;
      presente = !idAlunno.isEmpty();
      // A student without a school is a fault of the row the person is told of, as its read tells it.
      if (trovato->scuola.isNull())
        shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_CF_Alunno"),
                                 platform::Errore(platform::codici::UsoNonValidoNull));
    }

    try {
      if (!presente) {
        Id_Progressivo prova = *alunni_;
        const std::optional<QString> id = prova.prossimo();
        if (!id) throw Rifiuto_Import{prova.rifiuto()};
        const Colonne_Riga c = Colonne_Alunno(r, nullptr, *id, s_.idScuola, luoghi_, persona);
        *alunni_ = prova;
        idAlunno = *id;
        nuoviPerCodice_.insert(codice, int(piano_.nuovi.size()));
        piano_.nuovi.append(c);
        ++nuoviStudenti_;
      } else {
        const QString domanda = QStringLiteral("Lo Studente <") + persona +
                                QStringLiteral("> è già presente nella anagrafica.") + shell::ACapo +
                                QStringLiteral("Vuoi Sovrascrivere la ANAGRAFICA ?");
        const int risposta =
            host_.messageBox(domanda, platform::mb::YesNoCancel, QStringLiteral("Controllo su Codice Fiscale dello Studente"));
        if (risposta == platform::mb::Cancel) return;
        if (risposta == platform::mb::Yes) {
          registro_.risposta(domanda);
          if (pianificato != nuoviPerCodice_.constEnd()) {
            // A second line of a student this run creates: the later line gives the new row.
            piano_.nuovi[*pianificato] = Colonne_Alunno(r, nullptr, idAlunno, s_.idScuola, luoghi_, persona);
          } else {
            QHash<QString, QVariant> esistente;
            platform::db::Recordset rs =
                db.query(QStringLiteral("SELECT * FROM tb_alu_alunni WHERE fs_alu_id = ?"), {idAlunno});
            if (!rs.eof())
              for (int i = 0; i < rs.fieldCount(); ++i) esistente.insert(rs.fieldName(i), rs.value(i));
            rs.close();
            const Colonne_Riga c = Colonne_Alunno(r, &esistente, idAlunno, s_.idScuola, luoghi_, persona);
            bool sostituito = false;
            for (auto& [id, colonne] : piano_.aggiornati) {
              if (id != idAlunno) continue;
              colonne = c;
              sostituito = true;
            }
            if (!sostituito) piano_.aggiornati.append({idAlunno, c});
          }
        }
      }
    } catch (const platform::Errore& e) {
      // The student is left out, with his tutors and curriculum.
      const int posizione = Tracciato_Alunni().campi;
      erroreCampo(QStringLiteral("Importa_Su_Anagrafe_Alunni"), posizione, e);
      registro_.avviso(QStringLiteral("Lo Studente <") + cognome + QLatin1Char(' ') + nome +
                       QStringLiteral("> non è stato importato per l'errore sul campo") + shell::Str(posizione) +
                       QStringLiteral(" del file <") + Nome_File_Scambio(File_Alunni) + QStringLiteral(">."));
      continue;
    }
    studentiTrattati_ = true;
    if (s_.pannello) s_.pannello(persona);
    host_.progress(0, 0, persona);
    if (!set.tutori.isEmpty()) decidiTutori(set, idSorgente, idAlunno, persona);
    if (!set.curricoli.isEmpty() && !s_.soloAnagrafica)
      decidiCurricoli(set, idSorgente, idAlunno, persona, riferimenti);
  }
}

void Import_Alunni::scrivi(const Riferimenti_Curricolo& riferimenti) {
  platform::db::Connessione& db = ambiente_.connessione();
  platform::db::TransactionScope transazione(db);
  const auto cambiato = [](const QString& testo) {
    return platform::Errore(platform::codici::VincoloViolato, testo);
  };
  // What was decided must still hold: the new students and tutors are still missing, their ids free.
  // Each table is read once, inside the transaction that holds the database until it ends.
  const auto presenti = [&db](const QString& sql) {
    QSet<QString> valori;
    platform::db::Recordset rs = db.query(sql);
    for (int i = 0; i < rs.recordCount(); ++i)
      for (int k = 0; k < 2; ++k)
        if (!rs.valueAtRow(i, k).isNull())
          valori.insert(QString::number(k) + platform::text::valueToText(rs.valueAtRow(i, k)).toUpper());
    return valori;
  };
  const auto presente = [](const QSet<QString>& valori, const QVariant& cf, const QVariant& id) {
    return (!cf.isNull() && valori.contains(QLatin1Char('0') + platform::text::valueToText(cf).toUpper())) ||
           (!id.isNull() && valori.contains(QLatin1Char('1') + platform::text::valueToText(id).toUpper()));
  };
  if (!piano_.nuovi.isEmpty()) {
    const QSet<QString> alunni = presenti(QStringLiteral("SELECT fs_alu_cf, fs_alu_id FROM tb_alu_alunni"));
    for (const Colonne_Riga& c : piano_.nuovi)
      if (presente(alunni, c.valore(QStringLiteral("fs_alu_cf")), c.valore(QStringLiteral("fs_alu_id"))))
        throw cambiato(QStringLiteral("lo Studente <") + testoColonnaImport(c, "fs_alu_cf") +
                       QStringLiteral("> o il codice <") + testoColonnaImport(c, "fs_alu_id") +
                       QStringLiteral("> è stato caricato nel frattempo"));
  }
  if (!piano_.tutori.isEmpty()) {
    const QSet<QString> tutori = presenti(QStringLiteral("SELECT fs_tut_cf, fs_tut_cod_id FROM tb_alu_tut"));
    for (const Colonne_Riga& c : piano_.tutori)
      if (presente(tutori, c.valore(QStringLiteral("fs_tut_cf")), c.valore(QStringLiteral("fs_tut_cod_id"))))
        throw cambiato(QStringLiteral("il Tutore <") + testoColonnaImport(c, "fs_tut_cf") +
                       QStringLiteral("> o il codice <") + testoColonnaImport(c, "fs_tut_cod_id") +
                       QStringLiteral("> è stato caricato nel frattempo"));
  }
  luoghi_.scrivi(db);
  riferimenti.scrivi(db);
  const qsizetype righe = piano_.nuovi.size() + piano_.aggiornati.size() + piano_.tutori.size() +
                          piano_.legami.size() + piano_.curricoli.size();
  qsizetype scritte = 0;
  const auto avanti = [&] {
    if (scritte++ % 100 != 0) return;
    host_.progress(int(scritte - 1), int(righe));
    if (platform::long_work::stopRequested(host_)) throw Scrittura_Interrotta_Alunni{};
  };
  // Each row written as it comes, by a statement prepared once for its columns.
  platform::db::RowInserter alunni(db, QStringLiteral("tb_alu_alunni"));
  for (const Colonne_Riga& c : piano_.nuovi) {
    avanti();
    alunni.insert(c.valori());
  }
  for (const auto& [id, c] : piano_.aggiornati) {
    avanti();
    Aggiorna_Riga(db, QStringLiteral("tb_alu_alunni"), c, QStringLiteral("fs_alu_id"), id);
  }
  platform::db::RowInserter tutori(db, QStringLiteral("tb_alu_tut"));
  for (const Colonne_Riga& c : piano_.tutori) {
    avanti();
    tutori.insert(c.valori());
  }
  platform::db::RowInserter legami(db, QStringLiteral("tb_alu_fam"));
  for (const Colonne_Riga& c : piano_.legami) {
    avanti();
    legami.insert(c.valori());
  }
  platform::db::RowInserter curricoli(db, QStringLiteral("tb_alu_sit"));
  for (const Colonne_Riga& c : piano_.curricoli) {
    avanti();
    curricoli.insert(c.valori());
  }
  if (studentiTrattati_)
    Alza_Contatore(db, QStringLiteral("tb_alu_seq"), QStringLiteral("tb_alu_alunni"),
                   alunni_->numeroCorrente().toLongLong());
  if (!piano_.tutori.isEmpty())
    Alza_Contatore(db, QStringLiteral("tb_alu_seq"), QStringLiteral("tb_alu_tut"),
                   tutoriIds_->numeroCorrente().toLongLong());
  transazione.commit();
}

Esito_Import Import_Alunni::esegui() {
  Esito_Import esito;
  // Long work from the check of the files to the write: the person sees how far it is and may stop
  // it, and a stop leaves nothing written.
  const platform::WorkScope lavoro(host_, s_.titolo);
  const auto interrotta = [&] {
    if (s_.pannello) s_.pannello(QString());
    host_.messageBox(Testo_Import_Interrotto(), platform::mb::Information, s_.titolo);
    esito.stato = Esito_Import::Stato::Interrotta;
    return esito;
  };
  output::Memo_Letture::Corsa corsa(ambiente_);
  if (s_.codFi.isEmpty() && !s_.codIn.isEmpty()) s_.codFi = s_.codIn;
  const sidi_students::Parti_Classe classe = sidi_students::Parti_Voce_Classe(s_.voceClasse);
  if (!classe.idClasse.isEmpty()) {
    // The course year of the destination class is its entry's first character, whatever its id.
    spostamento_.anno = s_.anno;
    spostamento_.sezOr = s_.sezOr;
    spostamento_.annoCorso = classe.annoCorso;
    spostamento_.sezione = classe.sezione;
  }

  const Set_Letto set =
      Leggi_Set_Scambio(Esamina_Cartella(s_.cartella), [this](const QString& file, long fatte, long tutte) {
        host_.progress(int(fatte), int(tutte), QStringLiteral("Controllo del file ") + file);
        return !platform::long_work::stopRequested(host_);
      });
  if (set.interrotto) return interrotta();
  if (!set.rifiuto.isEmpty()) {
    host_.messageBox(set.rifiuto, set.fileMancante ? platform::mb::Information : platform::mb::Exclamation,
                     s_.titolo);
    return esito;
  }

  QString ordine;
  if (const std::optional<Scuola> scuola = Leggi_Scuola(ambiente_, s_.idScuola)) ordine = scuola->ordine;
  Riferimenti_Curricolo riferimenti(ambiente_, registro_, s_.titolo, s_.silente, ordine);
  try {
    platform::db::Connessione& db = ambiente_.connessione();
    alunni_.emplace(db, QStringLiteral("tb_alu_alunni"), QStringLiteral("fs_alu_id"));
    tutoriIds_.emplace(db, QStringLiteral("tb_alu_tut"), QStringLiteral("fs_tut_cod_id"));
    leggiPresenti();
    decidi(set, riferimenti);
  } catch (const Rifiuto_Import& r) {
    host_.messageBox(r.testo, platform::mb::Exclamation, s_.titolo);
    return esito;
  } catch (const platform::Errore& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Importa_Files"), e);
    return esito;
  }
  if (s_.pannello) s_.pannello(QString());
  if (interrotto_) return interrotta();

  std::optional<platform::Errore> rifiuto;
  try {
    scrivi(riferimenti);
  } catch (const Scrittura_Interrotta_Alunni&) {
    return interrotta();
  } catch (const platform::Errore& e) {
    rifiuto = e;
  } catch (const std::exception& e) {
    rifiuto = platform::Errore(platform::codici::VincoloViolato, QString::fromUtf8(e.what()));
  }
  if (rifiuto) {
    const QString testo = Testo_Import_Annullato(rifiuto->numero(), rifiuto->descrizione());
    host_.messageBox(testo, platform::mb::Critical, s_.titolo);
    registro_.avviso(testo);
    esito.stato = Esito_Import::Stato::Annullata;
  } else {
    luoghi_.conferma();
    esito.stato = Esito_Import::Stato::Eseguita;
    esito.nuovi = nuoviStudenti_;
  }
  esito.okErrori = registro_.okErrori();
  esito.logScritto = registro_.scrivi(host_, s_.titolo, Testi_Disco_Scambio(), s_.cartella);
  return esito;
}

}  // namespace

Esito_Import Importa_Files(platform::Ambiente& ambiente, Scelte_Import& scelte, Registro_Segnalazioni& registro,
                           Mappa_Luoghi& comuni, Mappa_Luoghi& frazioni) {
  return Import_Alunni(ambiente, scelte, registro, comuni, frazioni).esegui();
}

QString Testo_Fine_Import(int nuovi) {
  return nuovi > 0 ? QStringLiteral("Sono stati importati n. ") + shell::Str(nuovi) +
                         QStringLiteral(" Nuove Anagrafiche.")
                   : QStringLiteral("Non Sono stati importati Studenti.");
}

}  // namespace exchange::students
