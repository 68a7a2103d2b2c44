#include "returns/dma/tabelle_modello.h"

#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/db/transaction_scope.h"
#include "platform/errors/errore.h"
#include "platform/text/italian.h"
#include "platform/text/value.h"
#include "shell/messaggi.h"

#include <QVariant>
#include <QVariantList>

#include <optional>

namespace returns::dma {

namespace {

// The statements of one table, built once: a month's DMA runs them tens of thousands of times.
struct Istruzioni {
  QString cerca;
  QString aggiorna;
  QString inserisci;
};

// The model year and the first record key are the same in every row: written into the text, they
// are not bound again on each of the many runs.
Istruzioni istruzioni(const QString& tabella, const QString& p, const QString& prima) {
  const QString anno = QLatin1Char('\'') + Anno_Modello_Dma + QLatin1Char('\'');
  const QString key1 = QLatin1Char('\'') + Key1_Dma + QLatin1Char('\'');
  const QString chiave = p + prima + QStringLiteral(" = ? AND ") + p + QStringLiteral("key = ? AND ") + p +
                         QStringLiteral("anno = ") + anno + QStringLiteral(" AND ") + p +
                         QStringLiteral("anno_sel = ? AND ") + p + QStringLiteral("mese = ? AND ") + p +
                         QStringLiteral("key1 = ") + key1 + QStringLiteral(" AND ") + p +
                         QStringLiteral("key2 = ? AND ") + p + QStringLiteral("stbst_id = ? AND ") + p +
                         QStringLiteral("gru = ? AND ") + p + QStringLiteral("stbcam_id = ? AND ") + p +
                         QStringLiteral("scam = ?");
  QStringList colonne;
  for (const char* c :
       {"key", "anno", "anno_sel", "mese", "key1", "key2", "stbst_id", "gru", "stbcam_id", "scam", "cam_s"})
    colonne << p + QLatin1String(c);
  colonne.prepend(p + prima);
  return {QStringLiteral("SELECT ") + p + QStringLiteral("cam_s FROM ") + tabella +
              QStringLiteral(" WHERE ") + chiave,
          QStringLiteral("UPDATE ") + tabella + QStringLiteral(" SET ") + p +
              QStringLiteral("cam_s = ? WHERE ") + chiave,
          QStringLiteral("INSERT INTO ") + tabella + QStringLiteral(" (") +
              colonne.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (?, ?, ") + anno +
              QStringLiteral(", ?, ?, ") + key1 + QStringLiteral(", ?, ?, ?, ?, ?, ?)")};
}

const Istruzioni& tabellaT() {
  static const Istruzioni i =
      istruzioni(QStringLiteral("tb_sti_st_mod_t"), QStringLiteral("fs_stt_"), QStringLiteral("id"));
  return i;
}

const Istruzioni& tabellaDma() {
  static const Istruzioni i =
      istruzioni(QStringLiteral("tb_sti_st_mod_dma"), QStringLiteral("fs_stm_"), QStringLiteral("dip_id"));
  return i;
}

QVariantList chiave(const QString& primo, const QString& Istituto, const QString& Anno, const QString& Mese,
                    const QString& Key2, const QString& Modello, const QString& Gruppo,
                    const QString& Sezione, const QString& Campo) {
  return {primo, Istituto, Anno, Mese, Key2, Modello, Gruppo, Sezione, Campo};
}

bool importoDiDistinta(const QString& campo) {
  static const QStringList importi{QStringLiteral("0080"), QStringLiteral("0170"), QStringLiteral("0185"),
                                   QStringLiteral("0270"), QStringLiteral("0280"), QStringLiteral("0290"),
                                   QStringLiteral("0300")};
  return importi.contains(campo);
}

void scrivi(platform::Ambiente& ambiente, const Istruzioni& is, int& Inserito, const QVariantList& k,
            QString& Valore) {
  Inserito = 0;
  Elimina_Apici(Valore);
  platform::db::Connessione& c = ambiente.connessione();
  // Inside the caller's transaction the call adds no savepoint of its own: a failure throws before
  // anything of it is written, and the caller's scope decides.
  std::optional<platform::db::TransactionScope> propria;
  if (!c.inTransaction()) propria.emplace(c);
  // On SQLite a value is written by the update itself, which finds the row by its key as a lookup
  // would (its count is of the rows matched): a stored field costs one statement, a missing one the
  // update that touched nothing and the insert. Through ODBC a database may count only the rows
  // changed, and a value written again as it was would be inserted twice: there the lookup decides.
  // An empty value never clears a stored one, so only the lookup tells whether to insert it.
  const auto aggiorna = [&] {
    QVariantList v;
    v.reserve(k.size() + 1);
    v << Valore << k;
    return c.execute(is.aggiorna, v);
  };
  bool trovata = false;
  if (Valore.isEmpty()) {
    trovata = !c.query(is.cerca, k).eof();
  } else if (c.isSqliteEngine()) {
    trovata = aggiorna() > 0;
  } else {
    trovata = !c.query(is.cerca, k).eof();
    if (trovata) aggiorna();
  }
  if (!trovata) {
    QVariantList v;
    v.reserve(k.size() + 1);
    v << k << Valore;
    c.execute(is.inserisci, v);
    Inserito = 1;
  }
  if (propria) propria->commit();
}

}  // namespace

void Elimina_Apici(QString& testo) {
  for (QChar& ch : testo) {
    const char16_t u = ch.unicode();
    if (u == u'\'' || u == u'`' || u == u'\u2018' || u == u'\u2019' || u == u'\u00B4') ch = QLatin1Char(' ');
  }
}

std::optional<QString> Importo_Letto(const QString& memorizzato) {
  const std::optional<double> n = platform::text::parseNumber(memorizzato);
  if (!n) return std::nullopt;
  QString t = platform::text::valueToText(QVariant(*n));
  // The plain form writes no "0" before the decimal mark.
  if (t.startsWith(QStringLiteral("0,")))
    t.remove(0, 1);
  else if (t.startsWith(QStringLiteral("-0,")))
    t.remove(1, 1);
  return t;
}

bool Leggi_Campo_Tb_sti_st_mod_t(platform::Ambiente& ambiente, int& Non_Trovato, const QString& Istituto,
                                 const QString& Anno, const QString& Mese, const QString& Key2,
                                 const QString& Modello, const QString& Gruppo, const QString& Sezione,
                                 const QString& Campo, QString& Valore) {
  const QString nome = QStringLiteral("Leggi_Campo_Tb_sti_st_mod_t");
  Non_Trovato = 0;
  Valore.clear();
  try {
    const platform::db::Recordset rs = ambiente.connessione().query(
        tabellaT().cerca, chiave(Istituto, Istituto, Anno, Mese, Key2, Modello, Gruppo, Sezione, Campo));
    if (rs.eof()) {
      Non_Trovato = 1;
      return true;
    }
    if (rs.isNull(QStringLiteral("fs_stt_cam_s"))) throw platform::Errore(platform::codici::UsoNonValidoNull);
    Valore = rs.text(QStringLiteral("fs_stt_cam_s"));
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, nome, e);
    return false;
  }
  if (!importoDiDistinta(Campo) || Valore.trimmed().isEmpty()) return true;
  if (const std::optional<QString> importo = Importo_Letto(Valore)) {
    Valore = *importo;
    return true;
  }
  shell::Mostra_Errore_Sub(ambiente, nome, platform::Errore(platform::codici::TipoNonCorrispondente));
  const qsizetype punto = Valore.indexOf(QLatin1Char('.'));
  if (punto >= 0) Valore[punto] = QLatin1Char(',');
  return true;
}

void Scrivi_Campo_Tb_sti_st_mod_t(platform::Ambiente& ambiente, int& Inserito, const QString& Istituto,
                                  const QString& Anno, const QString& Mese, const QString& Key2,
                                  const QString& Modello, const QString& Gruppo, const QString& Sezione,
                                  const QString& Campo, QString& Valore) {
  scrivi(ambiente, tabellaT(), Inserito,
         chiave(Istituto, Istituto, Anno, Mese, Key2, Modello, Gruppo, Sezione, Campo), Valore);
}

void Scrivi_Campo_Tb_sti_st_mod_dma(platform::Ambiente& ambiente, int& Inserito, const QString& Dipendente,
                                    const QString& Istituto, const QString& Anno, const QString& Mese,
                                    const QString& Key2, const QString& Modello, const QString& Gruppo,
                                    const QString& Sezione, const QString& Campo, QString& Valore) {
  scrivi(ambiente, tabellaDma(), Inserito,
         chiave(Dipendente, Istituto, Anno, Mese, Key2, Modello, Gruppo, Sezione, Campo), Valore);
}

bool Leggi_Campo_Tb_sti_st_mod_dma(platform::Ambiente& ambiente, const QString& Dipendente,
                                   const QString& Istituto, const QString& Anno, const QString& Mese,
                                   const QString& Key2, const QString& Modello, const QString& Gruppo,
                                   const QString& Sezione, const QString& Campo, QString& Valore) {
  Valore.clear();
  const platform::db::Recordset rs = ambiente.connessione().query(
      tabellaDma().cerca, chiave(Dipendente, Istituto, Anno, Mese, Key2, Modello, Gruppo, Sezione, Campo));
  if (rs.eof()) return false;
  Valore = rs.text(QStringLiteral("fs_stm_cam_s"));
  return true;
}

}  // namespace returns::dma
