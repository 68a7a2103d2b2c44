#pragma once

// A person's CUD held in memory for the builders' tests: rows by row key, group, field id and
// sub-field, read as the scan's reader reads them ("NU" as a plain number with a decimal comma).
// Formatting goes through the suite's 770 formatter.

#include "platform/ambiente/ambiente.h"
#include "platform/text/italian.h"
#include "returns/m770/servizi_record.h"
#include "returns/monthly/formatta_770.h"

#include <QMap>

namespace prova_m770 {

class CudFinto {
 public:
  explicit CudFinto(platform::Ambiente& ambiente) : ambiente_(ambiente) {
    servizi.Leggi_Campo_Cud = [this](const QString& tipo, int& nonTrovato, const QString& chiave,
                                     const QString& gruppo, const QString& campo, const QString& sub) {
      ++letture;
      const QString k = chiaveRiga(chiave, gruppo, campo, sub);
      if (!righe.contains(k)) {
        nonTrovato = 1;
        return QString();
      }
      nonTrovato = 0;
      const QString valore = righe.value(k);
      if (tipo == QLatin1String("NU") && !valore.trimmed().isEmpty())
        return platform::text::formatNumber(platform::text::parseNumber(valore).value_or(0), 2)
            .remove(QRegularExpression(QStringLiteral(",?0+$")));
      return valore;
    };
    servizi.Somma_Campi = [this](int primo, int ultimo, const QString& sub, const QString& gruppo,
                                 double& totale) {
      for (int c = primo; c <= ultimo; ++c) {
        const QString k =
            chiaveRiga(*servizi.Cod_Key2, gruppo, QStringLiteral("%1").arg(c, 4, 10, QLatin1Char('0')), sub);
        if (righe.contains(k)) totale += platform::text::parseNumber(righe.value(k)).value_or(0);
      }
    };
    // Only the INPDAP sections (4, rows first..last) and section 2 (3) are asked by these builders.
    servizi.Verifica_Se_Da_Trattare = [this](int sezione, int primo, int ultimo) {
      double totale = 0;
      if (sezione == 4) {
        for (int n = primo; n <= ultimo; ++n) {
          *servizi.Cod_Key2 = QStringLiteral("000") + QString::number(n % 10);
          servizi.Somma_Campi(170, 179, QStringLiteral("0001"), QStringLiteral("0002"), totale);
        }
        *servizi.Cod_Key2 = QStringLiteral("0001");
      } else if (sezione == 3) {
        servizi.Somma_Campi(59, 62, QStringLiteral("0001"), QStringLiteral("0002"), totale);
      }
      return totale == 0 ? 1 : 0;
    };
    servizi.Formatta = [this](QString& valore, const QString& tipo, QString& resto) {
      int lunghezza = 0;
      int decimali = 0;
      return returns::monthly::Formatta_770(ambiente_.host(), valore, tipo, lunghezza, decimali, resto);
    };
  }

  static QString chiaveRiga(const QString& chiave, const QString& gruppo, const QString& campo,
                            const QString& sub) {
    return chiave + QLatin1Char('|') + gruppo + QLatin1Char('|') + campo + QLatin1Char('|') + sub;
  }
  // A row of group "0002" (the social-security part), sub-field 0001.
  void previdenziale(const QString& chiave, int campo, const QString& valore) {
    righe.insert(chiaveRiga(chiave, QStringLiteral("0002"),
                            QStringLiteral("%1").arg(campo, 4, 10, QLatin1Char('0')), QStringLiteral("0001")),
                 valore);
  }
  void riga(const QString& chiave, const QString& gruppo, int campo, const QString& sub,
            const QString& valore) {
    righe.insert(chiaveRiga(chiave, gruppo, QStringLiteral("%1").arg(campo, 4, 10, QLatin1Char('0')), sub),
                 valore);
  }

  returns::m770::Servizi_Record servizi;
  QMap<QString, QString> righe;
  int letture = 0;

 private:
  platform::Ambiente& ambiente_;
};

// A record as one field a line (code and value), for golden files and readable failures.
inline QByteArray PerCampo(const QString& record) {
  QByteArray testo;
  for (qsizetype i = 0; i < record.size(); i += 24) testo += record.mid(i, 24).toUtf8() + "\n";
  return testo;
}

}  // namespace prova_m770
