#include "attendance/credits/registro.h"

#include "attendance/engine/progressivi.h"
#include "attendance/ora_del_giorno.h"
#include "attendance/righe.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/db/transaction_scope.h"
#include "platform/errors/errore.h"

#include <QDate>
#include <QStringList>

namespace attendance::crediti {

std::function<void(const QString&)> Dopo_Numerazione;

namespace {

inline constexpr long long Massimo_Progressivo = 999999;

int numero(const QString& testo) {
  bool ok = false;
  const int n = testo.trimmed().toInt(&ok);
  return ok ? n : 0;
}

// "00" in front of a number, cut to its last two characters.
QString dueCifre(int n) {
  return (QStringLiteral("00") + QString::number(n)).right(2);
}

QString campo(const QString& testo, int larghezza) {
  return testo.leftJustified(larghezza, QLatin1Char(' '), true);
}

QString testo(const QVariant& valore) {
  return valore.isValid() && !valore.isNull() ? valore.toString() : QString();
}

QVariant valoreOra(const QString& testo) {
  const auto t = Leggi_Testo_Ora(testo);
  if (!t) throw platform::Errore(platform::codici::TipoNonCorrispondente);
  return Valore_Ora(*t);
}

bool oraPiena(const QString& ora) {
  const QString t = ora.trimmed();
  return !t.isEmpty() && t != QStringLiteral("00:00");
}

// The columns the fields fill, with their values; the note and the kind always.
void colonne(const Campi_Scrittura& c, QStringList& nomi, QVariantList& valori) {
  if (!Data_Vuota(c.data)) {
    nomi << QStringLiteral("fd_assbdip_data");
    valori << Valore_Data(c.data);
  }
  if (oraPiena(c.inizio)) {
    nomi << QStringLiteral("ft_assbdip_h_ini");
    valori << valoreOra(c.inizio);
  }
  if (oraPiena(c.durata)) {
    nomi << QStringLiteral("ft_assbdip_durata");
    valori << valoreOra(c.durata);
  }
  if (!c.codice.isEmpty()) {
    nomi << QStringLiteral("fs_assbdip_codass");
    valori << c.codice;
  }
  nomi << QStringLiteral("fs_assbdip_desc") << QStringLiteral("fs_assbdip_tp");
  valori << c.nota << c.tipo;
}

QDate giorno(const QString& aaaammgg) {
  return QDate::fromString(aaaammgg, QStringLiteral("yyyyMMdd"));
}

}  // namespace

// ---- Time texts -----------------------------------------------------------------------------------

int Minuti_Testo(const QString& ora) {
  return numero(ora.mid(0, 2)) * 60 + numero(ora.mid(3, 2));
}

QString Ora_Digitata(const QString& testo) {
  QString t = testo.trimmed();
  t.remove(QLatin1Char(':'));
  if (t.isEmpty()) t = QStringLiteral("0000");
  if (t.size() == 3)
    t.prepend(QLatin1Char('0'));
  else if (t.size() >= 4)
    t = t.right(4);
  else
    t = t.rightJustified(2, QLatin1Char('0')) + QStringLiteral("00");
  QString ore = t.left(2);
  QString minuti = t.mid(2, 2);
  if (numero(minuti) > 59) {
    ore = dueCifre(numero(ore) + 1);
    minuti = QStringLiteral("00");
  }
  if (numero(ore) >= 24) ore = QStringLiteral("01");
  return ore + QLatin1Char(':') + minuti;
}

QString Calcola_Durata(const QString& inizio, const QString& fine) {
  const int differenza = Minuti_Testo(fine) - Minuti_Testo(inizio);
  const int ore = differenza >= 0 ? differenza / 60 : -((-differenza + 59) / 60);
  const int minuti = differenza - ore * 60;
  const QString testoOre = ore >= 0 ? dueCifre(ore) : QString::number(ore);
  return testoOre + QLatin1Char(':') + dueCifre(minuti);
}

QString Calcola_Ora_Fine(const QString& inizio, const QString& durata) {
  int ore = numero(inizio.mid(0, 2)) + numero(durata.mid(0, 2));
  int minuti = numero(inizio.mid(3, 2)) + numero(durata.mid(3, 2));
  if (minuti >= 60) {
    minuti -= 60;
    ++ore;
  }
  if (ore > 24) ore -= 24;
  return dueCifre(ore) + QLatin1Char(':') + dueCifre(minuti);
}

QString Testo_Ora_Lista(const QVariant& valore) {
  const QString t = Testo_Ora(valore);
  return t.isEmpty() ? QStringLiteral("00:00") : t;
}

QString Nota_Proposta(const QString& tipo, const QString& recupero, const QString& nota) {
  const bool daRecuperare = recupero == QStringLiteral("1");
  if (tipo == QStringLiteral("P") || tipo == QStringLiteral("A") || tipo == QStringLiteral("S"))
    return daRecuperare ? QStringLiteral("Debito") : QStringLiteral("Servizio");
  if (tipo == QStringLiteral("T") || tipo == QStringLiteral("Z") || tipo == QStringLiteral("U") ||
      tipo == QStringLiteral("X"))
    return QStringLiteral("Credito");
  if (tipo == QStringLiteral("R")) return QStringLiteral("Debito");
  if (tipo == QStringLiteral("L")) return daRecuperare ? QStringLiteral("Debito") : QStringLiteral("Permesso L.104");
  return nota;
}

// ---- Lines ----------------------------------------------------------------------------------------

QString Riga_Dipendente(const Dipendente_Filtro& d) {
  return campo(testo(d.cognome), 20) + QLatin1Char('|') + campo(testo(d.nome), 20) + QLatin1Char('|') +
         campo(d.id, 6) + QLatin1Char('|') + testo(d.badge);
}

QString Riga_Scrittura(const Scrittura& s, const QString& descrizione) {
  QString inizio;
  QString fine;
  QString durata = Testo_Ora_Lista(s.durata);
  if (!s.inizio.isValid() || s.inizio.isNull()) {
    inizio = QStringLiteral("00:00");
    fine = QStringLiteral("00:00");
  } else {
    inizio = Testo_Ora_Lista(s.inizio);
    fine = Calcola_Ora_Fine(inizio, durata);
  }
  const QChar barra = QLatin1Char('|');
  return campo(s.id, 6) + barra + campo(Testo_Data(s.data), 10) + barra + campo(inizio, 5) + barra +
         campo(fine, 5) + barra + campo(durata, 5) + barra + campo(descrizione, 22) + barra + campo(s.nota, 30) +
         barra + campo(s.codice, 4) + barra + campo(s.tipo, 1);
}

// ---- Reads ----------------------------------------------------------------------------------------

bool Leggi_Codice(platform::Ambiente& ambiente, const QString& codice, const QString& ordine, const QString& ata,
                  Codice_Giustificativo& trovato) {
  QString chiave = codice;
  chiave.remove(QLatin1Char(' '));
  const Riga_Memorizzata riga = Leggi_Riga(
      ambiente,
      QStringLiteral("SELECT fs_assb_desc, fs_assb_tp_riga, fs_assb_recupero, fi_assb_int FROM tb_peo_assb "
                     "WHERE fs_assb_id = ? AND fs_assb_doc_ata = ? AND fs_assb_os = ?"),
      {chiave, ata, ordine});
  if (!riga.trovata) return false;
  if (!riga.isNull(QStringLiteral("fs_assb_desc"))) trovato.descrizione = riga.valore(QStringLiteral("fs_assb_desc")).toString();
  if (!riga.isNull(QStringLiteral("fs_assb_tp_riga"))) trovato.tipo = riga.valore(QStringLiteral("fs_assb_tp_riga")).toString();
  if (!riga.isNull(QStringLiteral("fs_assb_recupero")))
    trovato.recupero = riga.valore(QStringLiteral("fs_assb_recupero")).toString();
  if (!riga.isNull(QStringLiteral("fi_assb_int"))) trovato.rilevatore = riga.valore(QStringLiteral("fi_assb_int")).toInt();
  return true;
}

QList<Scrittura> Leggi_Scritture(platform::Ambiente& ambiente, const QString& dipendente, const QString& dal,
                                 const QString& al) {
  QList<Scrittura> scritture;
  platform::db::Recordset rs = ambiente.connessione().query(
      QStringLiteral("SELECT * FROM tb_peo_assbdip WHERE fs_assbdip_dip_id = ? ORDER BY fs_assbdip_id"), {dipendente});
  const bool periodo = !dal.isEmpty() && !al.isEmpty();
  for (; !rs.eof(); rs.moveNext()) {
    Scrittura s;
    s.data = rs.value(QStringLiteral("fd_assbdip_data"));
    if (periodo) {
      const QString data = Testo_Data(s.data);
      const QString aaaammgg = data.mid(6, 4) + data.mid(3, 2) + data.left(2);
      if (aaaammgg < dal || aaaammgg > al) continue;
    }
    s.id = testo(rs.value(QStringLiteral("fs_assbdip_id")));
    s.inizio = rs.value(QStringLiteral("ft_assbdip_h_ini"));
    s.durata = rs.value(QStringLiteral("ft_assbdip_durata"));
    s.codice = testo(rs.value(QStringLiteral("fs_assbdip_codass")));
    s.nota = testo(rs.value(QStringLiteral("fs_assbdip_desc")));
    s.tipo = testo(rs.value(QStringLiteral("fs_assbdip_tp")));
    scritture << s;
  }
  return scritture;
}

QString Leggi_Nota(platform::Ambiente& ambiente, const QString& dipendente, const QString& progressivo) {
  const Riga_Memorizzata riga = Leggi_Riga(
      ambiente,
      QStringLiteral("SELECT fs_assbdip_desc FROM tb_peo_assbdip WHERE fs_assbdip_dip_id = ? AND fs_assbdip_id = ?"),
      {dipendente, progressivo});
  return riga.trovata ? testo(riga.valore(QStringLiteral("fs_assbdip_desc"))) : QString();
}

// ---- Writes ---------------------------------------------------------------------------------------

Esito_Scrittura Scrivi_Scrittura(platform::Ambiente& ambiente, bool variazione, const QString& dipendente,
                                 QString& progressivo, const Campi_Scrittura& campi) {
  platform::db::Connessione& db = ambiente.connessione();
  QStringList nomi;
  QVariantList valori;
  colonne(campi, nomi, valori);
  if (variazione) {
    QStringList assegna;
    for (const QString& n : nomi) assegna << n + QStringLiteral(" = ?");
    valori << dipendente << progressivo;
    const int toccate = db.execute(QStringLiteral("UPDATE tb_peo_assbdip SET ") + assegna.join(QStringLiteral(", ")) +
                                       QStringLiteral(" WHERE fs_assbdip_dip_id = ? AND fs_assbdip_id = ?"),
                                   valori);
    return toccate == 0 ? Esito_Scrittura::Scomparsa : Esito_Scrittura::Scritta;
  }
  nomi.prepend(QStringLiteral("fs_assbdip_id"));
  nomi.prepend(QStringLiteral("fs_assbdip_dip_id"));
  QStringList segni;
  for (qsizetype i = 0; i < nomi.size(); ++i) segni << QStringLiteral("?");
  const QString sql = QStringLiteral("INSERT INTO tb_peo_assbdip (") + nomi.join(QStringLiteral(", ")) +
                      QStringLiteral(") VALUES (") + segni.join(QStringLiteral(", ")) + QLatin1Char(')');
  for (int tentativo = 0;; ++tentativo) {
    try {
      platform::db::TransactionScope transazione(db);
      const long long prossimo = engine::Leggi_Ultimo_su_tb_peo_assbdip(ambiente, dipendente).toLongLong() + 1;
      if (prossimo > Massimo_Progressivo) return Esito_Scrittura::Numeri_Esauriti;
      const QString numero = QStringLiteral("%1").arg(prossimo, 6, 10, QLatin1Char('0'));
      if (Dopo_Numerazione) Dopo_Numerazione(numero);
      QVariantList tutti{dipendente, numero};
      tutti << valori;
      db.execute(sql, tutti);
      transazione.commit();
      progressivo = numero;
      return Esito_Scrittura::Scritta;
    } catch (const platform::Errore& e) {
      if (e.numero() == platform::codici::VincoloViolato && tentativo == 0) continue;
      throw;
    }
  }
}

void Cancella_Scrittura(platform::Ambiente& ambiente, const QString& dipendente, const QString& progressivo) {
  if (progressivo.isEmpty()) return;
  ambiente.connessione().execute(
      QStringLiteral("DELETE FROM tb_peo_assbdip WHERE fs_assbdip_dip_id = ? AND fs_assbdip_id = ?"),
      {dipendente, progressivo});
}

int Rimozione_Scritture(platform::Ambiente& ambiente, const QString& dipendente, const QString& dal,
                        const QString& al) {
  // The end bound is the day after, so that an entry stored with a time of day on the last day
  // goes too.
  return ambiente.connessione().execute(
      QStringLiteral("DELETE FROM tb_peo_assbdip WHERE fs_assbdip_dip_id = ? AND fd_assbdip_data >= ? AND "
                     "fd_assbdip_data < ?"),
      {dipendente, giorno(dal), giorno(al).addDays(1)});
}

}  // namespace attendance::crediti
