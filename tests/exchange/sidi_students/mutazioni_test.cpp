// Damaged workbooks through the whole import, every question answered Yes: none crashes; each one
// imports, or is refused with a message that names the file (and, for a bad cell, the sheet, the row
// and the column) leaving the student tables and the counter as they were.

#include "support/mutazioni.h"
#include "prova_sidi.h"

#include <QDir>
#include <QFile>

#include <QRandomGenerator>
#include <QRegularExpression>

namespace {

using namespace prova_sidi;

class MutazioniSidi : public ProvaSidi {
 protected:
  // Puts the tables back as they were before a run that imported.
  void ripristina(const Stato_Tabelle& prima) {
    esegui(QStringLiteral("DELETE FROM tb_alu_sit WHERE fs_sit_alu_id > ? AND fs_sit_alu_id <> '00009990'"),
           {massimo});
    esegui(
        QStringLiteral("DELETE FROM tb_alu_sit WHERE fs_sit_alu_id = '00009990' AND fs_sit_progr > '0002'"));
    esegui(QStringLiteral("DELETE FROM tb_alu_alunni WHERE fs_alu_id > ? AND fs_alu_id <> '00009990'"),
           {massimo});
    esegui(QStringLiteral("UPDATE tb_alu_alunni SET fs_alu_sc_id = '0005' WHERE fs_alu_id = '00009990'"));
    esegui(QStringLiteral("UPDATE tb_alu_seq SET fs_seq_next = ?"), {prima.contatore});
    ASSERT_EQ(stato(), prima);
  }

  void provaDanno(const QByteArray& dati, const QString& descrizione, ss::Elenco_Sidi elenco) {
    SCOPED_TRACE(descrizione.toStdString());
    const QString nome = QStringLiteral("danneggiato.xls");
    const QString percorso = prova.cartella() + QLatin1Char('/') + nome;
    {
      QFile f(percorso);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      f.write(dati);
    }
    const Stato_Tabelle prima = stato();
    const std::size_t giaMostrati = host().messages().size();
    host().answerAnyMessage([](const auto& m) {
      const int pulsanti = m.style & 0x0F;
      return pulsanti == mb::YesNo || pulsanti == mb::YesNoCancel ? mb::Yes : mb::Ok;
    });
    ss::Scelte_Sidi s = scelte(QStringLiteral("0003"), QStringLiteral("1A"), elenco);
    const ss::Esito_Sidi e = ss::Importa_Sidi(ambiente(), s, percorso, nome);
    if (e.eseguita) {
      ++importate;
      ripristina(prima);
      return;
    }
    ++rifiutate;
    EXPECT_EQ(stato(), prima);
    // The refusal is the last message; the questions before it name no file.
    ASSERT_GT(host().messages().size(), giaMostrati);
    const QString rifiuto = host().messages().back().text;
    // The file is named by its native path, a bad cell by its sheet, row and column as well.
    const QString nativo = QDir::toNativeSeparators(percorso);
    const QRegularExpression cella(
        QStringLiteral("^Errore nel file <") + QRegularExpression::escape(nativo) +
        QStringLiteral(">, foglio <[^>]*> alla riga [1-9][0-9]*, colonna [A-Z]+ \\("));
    const bool lettore = rifiuto.startsWith(QStringLiteral("Il file ") + nativo +
                                            QStringLiteral(" non è una cartella di lavoro"));
    // A readable workbook of another structure names the file too; one of another school order is told
    // in the window's own words.
    const bool intestazione =
        rifiuto.startsWith(QStringLiteral("Attenzione, il file selezionato <") + nativo +
                           QStringLiteral(">")) ||
        rifiuto.startsWith(QStringLiteral("Attenzione, il file selezionato è riferito")) ||
        rifiuto.startsWith(QStringLiteral("Attenzione, l'ordine scuola sul file"));
    EXPECT_TRUE(lettore || intestazione || cella.match(rifiuto).hasMatch()) << rifiuto.toStdString();
    EXPECT_FALSE(rifiuto.startsWith(QStringLiteral("Il Data Base di Voved"))) << rifiuto.toStdString();
  }

  int importate = 0;
  int rifiutate = 0;
};

QByteArray leggiFixture(const QString& nome) {
  QFile f(fixture(nome));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Damages a workbook's container: a 512-byte sector doubled or two sectors swapped, the way a
// broken copy leaves the compound file.
QByteArray settori(const QByteArray& sano, int numero) {
  QRandomGenerator caso(support::Mutatore::Seme() + quint32(numero));
  const int quanti = int(sano.size() / 512);
  if (quanti < 3) return sano;
  const int a = 1 + int(caso.bounded(quanti - 1));
  const int b = 1 + int(caso.bounded(quanti - 1));
  QByteArray dati = sano;
  if (numero % 2 == 0) {
    dati.insert(qsizetype(a) * 512, sano.mid(qsizetype(a) * 512, 512));
  } else {
    const QByteArray sa = sano.mid(qsizetype(a) * 512, 512), sb = sano.mid(qsizetype(b) * 512, 512);
    dati.replace(qsizetype(a) * 512, 512, sb);
    dati.replace(qsizetype(b) * 512, 512, sa);
  }
  return dati;
}

TEST_F(MutazioniSidi, DamagedWorkbooksNeverHalfImport) {
  struct Sorgente {
    const char* file;
    ss::Elenco_Sidi elenco;
  };
  const Sorgente sorgenti[] = {{"iscritti.xls", ss::Elenco_Sidi::Iscritti},
                               {"frequentanti_ee.xls", ss::Elenco_Sidi::Frequentanti}};
  for (const Sorgente& sorgente : sorgenti) {
    const QByteArray sano = leggiFixture(QString::fromUtf8(sorgente.file));
    ASSERT_FALSE(sano.isEmpty());
    // A workbook gets the seeded damages of a binary file (the named ones are a text file's).
    support::Per_Ogni_Danno(
        support::Mutatore(sano, support::Tipo_File::Binario), 120,
        [&](const support::Mutazione& m) { provaDanno(m.dati, m.descrizione, sorgente.elenco); });
    for (int n = 0; n < 30; ++n)
      provaDanno(settori(sano, n), QStringLiteral("settori %1").arg(n), sorgente.elenco);
    // A surname rewritten in another code page: the bytes of "ROSSI" / "CORSI" as Latin-1 letters.
    QByteArray pagina = sano;
    for (const char* nome : {"ROSSI", "CORSI"}) {
      const qsizetype dove = pagina.indexOf(nome);
      if (dove >= 0) pagina.replace(dove, 5, QByteArray("\xC8\xC9\xCC\xD2\xD9", 5));
    }
    provaDanno(pagina, QStringLiteral("code page"), sorgente.elenco);
  }
  // Texts renamed ".xls": UTF-16 with its byte-order mark, and one without.
  const QString testo =
      QStringLiteral("Progressivo\tCodice Scuola\tCodice Fiscale\r\n1\tPGEE812012\tRSSMRA17C05G478A\r\n");
  QByteArray utf16;
  utf16.append("\xFF\xFE", 2);
  for (const QChar c : testo) {
    utf16.append(char(c.unicode() & 0xFF));
    utf16.append(char(c.unicode() >> 8));
  }
  provaDanno(utf16, QStringLiteral("UTF-16"), ss::Elenco_Sidi::Iscritti);
  provaDanno(utf16.mid(2), QStringLiteral("UTF-16 senza BOM"), ss::Elenco_Sidi::Iscritti);
  // Both ways out were met: some damage leaves a readable workbook.
  EXPECT_GT(importate, 0);
  EXPECT_GT(rifiutate, 0);
}

}  // namespace
