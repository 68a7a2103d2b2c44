#include "returns/monthly/elementi_xml.h"

#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "platform/ini/ini.h"
#include "platform/paths/paths.h"
#include "shell/globali.h"
#include "shell/messaggi.h"

#include <QDir>
#include <QFileInfo>

namespace returns::monthly {

namespace {

const QString& sezione(int Tp_Tb) {
  static const QString emens = QStringLiteral("TABELLA ELEMENTI EMENS");
  static const QString dma = QStringLiteral("TABELLA ELEMENTI DMA");
  return Tp_Tb == Tabella_Emens ? emens : dma;
}

QHash<QString, QString> leggiSezione(const QString& file, int Tp_Tb) {
  QHash<QString, QString> nomi;
  const QStringList chiavi = platform::ini::keys(file, sezione(Tp_Tb));
  const QStringList valori = platform::ini::readStrings(file, sezione(Tp_Tb), chiavi);
  for (qsizetype i = 0; i < chiavi.size() && i < valori.size(); ++i) {
    const QString codice = chiavi[i].trimmed();
    // The first of two keys of the same code counts, as the settings reader has it.
    if (!nomi.contains(codice)) nomi.insert(codice, valori[i]);
  }
  return nomi;
}

}  // namespace

Vocabolario_Emens Vocabolario_Emens::Leggi(const QString& file) {
  Vocabolario_Emens v;
  if (!QFileInfo(file).isFile()) return v;
  v.emens_ = leggiSezione(file, Tabella_Emens);
  v.dma_ = leggiSezione(file, Tabella_Dma);
  return v;
}

Vocabolario_Emens Vocabolario_Emens::Leggi_Installazione(platform::Ambiente& ambiente) {
  try {
    return Leggi(File_Elementi(ambiente));
  } catch (const platform::Errore& e) {
    ambiente.host().messageBox(QStringLiteral("Si è verificato l'errore") + shell::Str(e.numero()) +
                               QStringLiteral("Prepara_File"));
    return {};
  }
}

QString Vocabolario_Emens::Nome(int Tp_Tb, const QString& codice) const {
  const auto& nomi = Tp_Tb == Tabella_Emens ? emens_ : dma_;
  return nomi.value(codice);
}

void Vocabolario_Emens::Imposta(int Tp_Tb, const QString& codice, const QString& nome) {
  (Tp_Tb == Tabella_Emens ? emens_ : dma_).insert(codice, nome);
}

QString File_Elementi(platform::Ambiente& ambiente) {
  const QString cartella = shell::globali(ambiente).Path_Programma;
  return platform::paths::findCaseInsensitive(
      QDir(cartella).filePath(QString::fromLatin1(Nome_File_Elementi)));
}

void Crea_Riga_Emens(const Vocabolario_Emens& vocabolario, int Tp_Tb, const QString& Cod_El, int Tp_El,
                     int Ind_El, const QString& Val_El, QString& Riga_El, const QString& Composizione) {
  Riga_El.clear();
  const QString nome = vocabolario.Nome(Tp_Tb, Cod_El);
  if (nome.isEmpty()) return;
  const auto attributo = [&](const char* chiave, const QString& valore) {
    return QLatin1Char('<') + nome + QLatin1Char(' ') + QLatin1String(chiave) + QStringLiteral("=\"") +
           valore + QStringLiteral("\">");
  };
  QString tag;
  switch (Tp_El) {
    case Tag_Apertura: tag = QLatin1Char('<') + nome + QLatin1Char('>'); break;
    case Tag_Valore:
      tag = QLatin1Char('<') + nome + QLatin1Char('>') + Val_El + QStringLiteral("</") + nome +
            QLatin1Char('>');
      break;
    case Tag_Chiusura: tag = QStringLiteral("</") + nome + QLatin1Char('>'); break;
    case Tag_Elimina: tag = attributo("Elimina", QStringLiteral("S")); break;
    case Tag_Tipo: tag = attributo("Tipo", QStringLiteral("1")); break;
    case Tag_Composizione: tag = attributo("Composizione", Composizione); break;
    case Tag_Giorno: tag = attributo("GG", Val_El); break;
    case Tag_Causale: tag = attributo("CausaleVariazione", Val_El); break;
    default: break;
  }
  Riga_El = QString(qMax(Ind_El, 0), QLatin1Char('\t')) + tag;
}

}  // namespace returns::monthly
