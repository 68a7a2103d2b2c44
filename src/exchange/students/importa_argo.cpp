#include "exchange/students/importa_argo.h"

#include "exchange/importazione.h"
#include "exchange/nuovi_id.h"
#include "exchange/registro_segnalazioni.h"
#include "exchange/students/argo.h"
#include "exchange/students/lettori.h"
#include "exchange/students/lettura_set.h"
#include "exchange/students/tracciati.h"
#include "output/memo_letture.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/db/transaction_scope.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "platform/paths/paths.h"
#include "shell/messaggi.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QList>

#include <optional>

namespace exchange::students {

namespace {

const QString Contatore_Tutori_Argo = QStringLiteral("tb_alu_tut");

// A tutor as the match sees it: surname and name with the first apostrophe made a blank.
struct Tutore_Confronto_Argo {
  QString cf;
  QString cognome;
  QString nome;
  std::optional<QDate> nascita;
};

std::optional<QDate> dataColonnaArgo(const QVariant& v) {
  if (v.isNull() || !v.isValid()) return std::nullopt;
  QDate d = v.toDate();
  if (!d.isValid()) d = v.toDateTime().date();
  if (!d.isValid()) return std::nullopt;
  return d;
}

QList<Tutore_Confronto_Argo> tutoriPresentiArgo(platform::db::Connessione& db) {
  QList<Tutore_Confronto_Argo> tutori;
  platform::db::Recordset rs =
      db.query(QStringLiteral("SELECT fs_tut_cf, fs_tut_cogn, fs_tut_nome, fd_tut_dtn FROM tb_alu_tut"));
  for (; !rs.eof(); rs.moveNext())
    tutori << Tutore_Confronto_Argo{rs.text(QStringLiteral("fs_tut_cf")).trimmed().toUpper(),
                                    Senza_Primo_Apostrofo(rs.text(QStringLiteral("fs_tut_cogn"))),
                                    Senza_Primo_Apostrofo(rs.text(QStringLiteral("fs_tut_nome"))),
                                    dataColonnaArgo(rs.value(QStringLiteral("fd_tut_dtn")))};
  return tutori;
}

Tutore_Confronto_Argo confrontoDaRigaArgo(const Tutore_Argo& t) {
  return {t.codiceFiscale().trimmed().toUpper(), t.cognome(), t.nome(), t.nascita()};
}

// By fiscal code when the line has one, then by surname, name and (when the line has one) birth date.
bool tutoreGiaPresenteArgo(const QList<Tutore_Confronto_Argo>& tutori, const Tutore_Confronto_Argo& cercato) {
  if (!cercato.cf.isEmpty())
    for (const Tutore_Confronto_Argo& t : tutori)
      if (t.cf == cercato.cf) return true;
  for (const Tutore_Confronto_Argo& t : tutori) {
    if (t.cognome != cercato.cognome || t.nome != cercato.nome) continue;
    if (!cercato.nascita || t.nascita == cercato.nascita) return true;
  }
  return false;
}

struct Tutore_Nuovo_Argo {
  Tutore_Confronto_Argo confronto;
  QString id;
  Colonne_Riga colonne;
};

class Corsa_Argo {
 public:
  Corsa_Argo(platform::Ambiente& ambiente, const Scelte_Argo& s, Registro_Segnalazioni& registro)
      : ambiente_(ambiente), s_(s), registro_(registro) {}

  Esito_Argo esegui();

 private:
  bool leggi();
  bool decidi();
  void scrivi();
  // The municipality of this database whose cadastral code COMUNI.TXT gives for `chiave` at
  // `posizione`: its id and state, nothing when either lookup fails.
  std::optional<output::Lettura_Codice> comune(int posizione, const QString& chiave);
  void refuse(const QString& testo) {
    ambiente_.host().messageBox(testo, platform::mb::Exclamation, s_.titolo);
  }

  platform::Ambiente& ambiente_;
  const Scelte_Argo& s_;
  Registro_Segnalazioni& registro_;
  QList<Tutore_Argo> righe_;
  Comuni_Argo comuni_;
  std::optional<long long> contatore_;
  QString ultimoNumero_;
  std::vector<Tutore_Nuovo_Argo> nuovi_;
  Esito_Argo esito_;
};

Esito_Argo Corsa_Argo::esegui() {
  output::Memo_Letture::Corsa corsa(ambiente_);
  if (!leggi() || !decidi()) return esito_;
  try {
    scrivi();
  } catch (const platform::Errore& e) {
    const QString testo = Testo_Import_Annullato(e.numero(), e.descrizione());
    ambiente_.host().messageBox(testo, platform::mb::Critical, s_.titolo);
    registro_.avviso(testo);
    esito_.stato = Esito_Argo::Stato::Annullata;
    esito_.nuovi = 0;
    return esito_;
  }
  esito_.stato = Esito_Argo::Stato::Eseguita;
  esito_.nuovi = int(nuovi_.size());
  return esito_;
}

bool Corsa_Argo::leggi() {
  const QString nome = Nome_File_Scambio(File_Tutori);
  const QString tutori = platform::paths::findCaseInsensitive(QDir(s_.cartella).filePath(nome));
  if (!QFileInfo(tutori).isFile()) {
    refuse(Testo_File_Necessario(nome));
    return false;
  }
  try {
    righe_ = Leggi_Tutori_Argo(tutori);
    comuni_ = Comuni_Argo::Leggi(
        platform::paths::findCaseInsensitive(QDir(s_.cartella).filePath(QStringLiteral("COMUNI.TXT"))));
  } catch (const platform::Errore& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Importa_Files_Argo"), e);
    return false;
  }
  if (!comuni_.presente()) registro_.avvisa(ambiente_.host(), s_.titolo, s_.silente, Testo_Comuni_Argo_Mancante());
  return true;
}

std::optional<output::Lettura_Codice> Corsa_Argo::comune(int posizione, const QString& chiave) {
  const QString catastale = comuni_.codiceCatastale(posizione, chiave);
  if (catastale.isEmpty()) return std::nullopt;
  output::Lettura_Codice l = output::memo_letture(ambiente_).leggi(
      ambiente_.connessione(), QStringLiteral("tb_usr_comuni"), {QStringLiteral("fs_comuni_codcat")}, {catastale},
      {QStringLiteral("fs_comuni_id"), QStringLiteral("fs_comuni_sta_id")}, true, true);
  if (!l.completa() || l.testo(0).isEmpty()) return std::nullopt;
  return l;
}

bool Corsa_Argo::decidi() {
  platform::db::Connessione& db = ambiente_.connessione();
  QList<Tutore_Confronto_Argo> noti;
  std::optional<Id_Progressivo> ids;
  try {
    ids.emplace(db, QStringLiteral("tb_alu_tut"), QStringLiteral("fs_tut_cod_id"));
    contatore_ = Leggi_Contatore(db, QStringLiteral("tb_alu_seq"), Contatore_Tutori_Argo);
    noti = tutoriPresentiArgo(db);
  } catch (const platform::Errore& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_CF_Tutore"), e);
    return false;
  }
  for (const Tutore_Argo& t : righe_) {
    const Tutore_Confronto_Argo confronto = confrontoDaRigaArgo(t);
    if (tutoreGiaPresenteArgo(noti, confronto)) continue;
    Colonne_Riga c;
    const auto se = [&c](bool condizione, const char* colonna, const QVariant& valore) {
      if (condizione) c.metti(QString::fromLatin1(colonna), valore);
    };
    try {
      se(true, "fs_tut_cod_id", QString());  // its id once the row is made
      se(!t.codiceFiscale().isEmpty(), "fs_tut_cf", t.codiceFiscale());
      se(true, "fs_tut_cogn", t.cognome());
      se(true, "fs_tut_nome", t.nome());
      se(true, "fs_tut_sex", t.sesso());
      const std::optional<output::Lettura_Codice> nascita =
          t.comuneNascita().isEmpty() ? std::nullopt : comune(1, t.comuneNascita());
      if (nascita) se(true, "fs_tut_cn_id", nascita->testo(0));
      if (const std::optional<QDate> d = t.nascita()) se(true, "fd_tut_dtn", *d);
      se(!t.cap().isEmpty(), "fs_tut_cap", t.cap());
      if (nascita) {
        se(true, "fs_tut_stato_id", nascita->testo(1));
        se(true, "fs_tut_citt_id", nascita->testo(1));
      }
      if (!t.cap().isEmpty())
        if (const std::optional<output::Lettura_Codice> residenza = comune(5, t.cap()))
          se(true, "fs_tut_com_id", residenza->testo(0));
      se(!t.indirizzo().isEmpty(), "fs_tut_indi", t.indirizzo());
      se(!t.telefono().isEmpty(), "fs_tut_tel", t.telefono());
      se(true, "fi_tut_flg_dp", 1);
      se(true, "fs_tut_viv", QStringLiteral("0"));
    } catch (const platform::Errore& e) {
      // A place that cannot be read: the tutor is left out and takes no id.
      ambiente_.host().messageBox(
          QStringLiteral("Si è verificato un errore nella Sub Importa_Su_Anagrafe_Tutori_argo") + shell::ACapo +
              shell::Str(e.numero()) + QLatin1Char('-') + e.descrizione(),
          platform::mb::Critical);
      continue;
    }
    const std::optional<QString> id = ids->prossimo();
    if (!id) {
      refuse(ids->rifiuto());
      return false;
    }
    c.metti(QStringLiteral("fs_tut_cod_id"), *id);
    ultimoNumero_ = ids->numeroCorrente();
    noti << confronto;
    nuovi_.push_back({confronto, *id, c});
    if (s_.pannello) s_.pannello(t.cognome() + QLatin1Char(' ') + t.nome());
  }
  return true;
}

void Corsa_Argo::scrivi() {
  if (nuovi_.empty()) return;
  platform::db::Connessione& db = ambiente_.connessione();
  platform::db::TransactionScope transazione(db);
  // What was decided must still hold: nobody took the ids, nobody wrote these tutors, nobody moved
  // the counter.
  const QList<Tutore_Confronto_Argo> ora = tutoriPresentiArgo(db);
  if (Leggi_Contatore(db, QStringLiteral("tb_alu_seq"), Contatore_Tutori_Argo) != contatore_)
    throw platform::Errore(platform::codici::VincoloViolato,
                           QStringLiteral("il contatore <tb_alu_tut> è stato modificato nel frattempo"));
  for (const Tutore_Nuovo_Argo& n : nuovi_) {
    platform::db::Recordset preso =
        db.query(QStringLiteral("SELECT fs_tut_cod_id FROM tb_alu_tut WHERE fs_tut_cod_id = ?"), {n.id});
    if (!preso.eof())
      throw platform::Errore(platform::codici::VincoloViolato,
                             QStringLiteral("il codice tutore ") + n.id + QStringLiteral(" è già in uso"));
    preso.close();
    if (tutoreGiaPresenteArgo(ora, n.confronto))
      throw platform::Errore(platform::codici::VincoloViolato,
                             QStringLiteral("il tutore ") + n.confronto.cognome + QLatin1Char(' ') + n.confronto.nome +
                                 QStringLiteral(" è stato registrato nel frattempo"));
    Inserisci_Riga(db, QStringLiteral("tb_alu_tut"), n.colonne);
  }
  Alza_Contatore(db, QStringLiteral("tb_alu_seq"), Contatore_Tutori_Argo, ultimoNumero_.toLongLong());
  transazione.commit();
}

}  // namespace

Esito_Argo Importa_Files_Argo(platform::Ambiente& ambiente, const Scelte_Argo& scelte,
                              Registro_Segnalazioni& registro) {
  return Corsa_Argo(ambiente, scelte, registro).esegui();
}

}  // namespace exchange::students
